// What the borrow, return and request desks do alike, each row of a table one desk: a book goes only to the
// subscriber whose details are shown, and the book box's number check refuses any number beyond the last book
// number with its own message.
#include "main/desks/borrow/frmBorrow.h"
#include "main/desks/request/frmRequests.h"
#include "main/desks/return/frmReturn.h"

#include "Circulation_fixture.h"
#include "Log_types.h"

#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>
#include <optional>

using namespace sheld;
using namespace sheld::testing;

namespace {

const QString FIRST = QStringLiteral("10001ABC");    // Mr K Banda
const QString SECOND = QStringLiteral("10002DEF");   // Ms T Mwale
const QString THIRD = QStringLiteral("10003GHI");    // has book 8 on loan
constexpr std::int32_t BOOK = 7;                     // on the shelf; on loan to SECOND for the return desk

std::unique_ptr<Desk_window> Make_desk(const QString& caption)
{
    if (caption == QStringLiteral("Borrow"))
        return std::make_unique<frmBorrow>();
    if (caption == QStringLiteral("Return"))
        return std::make_unique<frmReturn>();
    return std::make_unique<frmRequests>();
}

// The book that the desk can take for SECOND: lent, returned or requested.
std::int32_t Book_for(const QString& caption)
{
    return caption == QStringLiteral("Requests") ? 8 : BOOK;
}

void Add_desk_rows()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<int>("log_type");
    QTest::newRow("borrow") << "Borrow" << int(LOG_BORROW);
    QTest::newRow("return") << "Return" << int(LOG_RETURN);
    QTest::newRow("request") << "Requests" << int(LOG_REQUEST);
}

}  // namespace

class DeskWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture_.emplace();
        fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("5"));
        fixture_->Set_setting(QStringLiteral("fixed loan duration"), QStringLiteral("0014"));
        fixture_->Set_setting(QStringLiteral("fine per day"), QStringLiteral("0"));
        fixture_->Set_setting(QStringLiteral("request valid for"), QStringLiteral("0010"));
        fixture_->Set_setting(QStringLiteral("request limit as to"), QStringLiteral("1"));
        fixture_->Set_setting(QStringLiteral("fixed requisition limit"), QStringLiteral("3"));
        fixture_->Add_subscriber(FIRST);
        fixture_->Add_subscriber(SECOND, QStringLiteral("Ms"), QStringLiteral("T"), QStringLiteral("Mwale"));
        fixture_->Add_subscriber(THIRD, QStringLiteral("Dr"), QStringLiteral("P"), QStringLiteral("Zulu"));
        fixture_->Add_book(BOOK, QStringLiteral("Tides"), QStringLiteral("Phiri"));
        fixture_->Add_book(8, QStringLiteral("Maps"), QStringLiteral("Dube"));
        fixture_->Add_loan(8, THIRD, Days_from_today(-3), Days_from_today(11));
    }
    void cleanup()
    {
        desk_.reset();
        fixture_.reset();
    }

    // The subscriber served is overwritten in the ID box without Enter: the Details box empties at once, and the
    // book's first Enter shows the new subscriber before it holds the book, which then goes to that subscriber.
    void book_goes_to_the_subscriber_shown_data() { Add_desk_rows(); }
    void book_goes_to_the_subscriber_shown()
    {
        QFETCH(QString, desk);
        QFETCH(int, log_type);
        if (desk == QStringLiteral("Return"))
            fixture_->Add_loan(BOOK, SECOND, Days_from_today(-3), Days_from_today(11));
        Open(desk);
        Serve(FIRST);
        QVERIFY(desk_->txtDetails->toPlainText().contains(QStringLiteral("Banda")));

        desk_->txtSubscriberID->setFocus();
        desk_->txtSubscriberID->selectAll();
        QTest::keyClicks(desk_->txtSubscriberID, SECOND);
        QVERIFY(desk_->txtDetails->toPlainText().isEmpty());
        desk_->txtBooks->setFocus();   // leaving the ID box checks the ID's form, which this one has
        QTest::keyClicks(desk_->txtBooks, QString::number(Book_for(desk)));
        Enter();
        QVERIFY(desk_->Item_pending());
        QVERIFY(desk_->txtDetails->toPlainText().contains(QStringLiteral("Mwale")));
        QVERIFY(!desk_->txtDetails->toPlainText().contains(QStringLiteral("Banda")));
        Enter();

        QVERIFY(fixture_->Boxes().Shown().isEmpty());
        QVERIFY(!desk_->Item_pending());
        const QList<Main_log_row> log = fixture_->Main_log_rows();
        QCOMPARE(log.size(), 1);
        QCOMPARE(int(log[0].type), log_type);
        QCOMPARE(log[0].subscriber_id, SECOND);
        QCOMPARE(log[0].book_number, Book_for(desk));
    }

    // An ID typed without Enter that no subscriber has: the first Enter in the book box says so, as Enter in the
    // ID box would, and holds nothing.
    void unknown_subscriber_typed_without_enter_holds_nothing_data() { Add_desk_rows(); }
    void unknown_subscriber_typed_without_enter_holds_nothing()
    {
        QFETCH(QString, desk);
        Open(desk);
        desk_->txtSubscriberID->setText(QStringLiteral("99999ZZZ"));
        desk_->txtBooks->setText(QString::number(Book_for(desk)));
        Enter();

        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("Invalid subscriber Id code."));
        QCOMPARE(fixture_->Boxes().Last().title, desk);
        QCOMPARE(fixture_->Boxes().Last().icon, ui::vbExclamation);
        QVERIFY(!desk_->Item_pending());
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QVERIFY(desk_->txtSubscriberID->hasFocus());
        QVERIFY(fixture_->Main_log_rows().isEmpty());
    }

    // Digits beyond the last book number, however many, get the number check's message; the step is not an
    // error that Retry would bring back.
    void number_beyond_the_last_book_is_refused_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("book");
        for (const char* desk : {"Borrow", "Return", "Requests"}) {
            QTest::addRow("%s, one past the last", desk) << desk << "2147483648";
            QTest::addRow("%s, 500 nines", desk) << desk << QString(500, u'9');
        }
    }
    void number_beyond_the_last_book_is_refused()
    {
        QFETCH(QString, desk);
        QFETCH(QString, book);
        Open(desk);
        Serve(FIRST);
        desk_->txtBooks->setText(book);
        Enter();

        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QCOMPARE(fixture_->Boxes().Last().prompt,
                 QStringLiteral("The book number must be less than or equal to  2147483647"));
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(fixture_->Boxes().Last().buttons, ui::vbOKOnly);
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->txtBooks->text(), book);
    }

    // Tab goes through the controls from the top down, the desk's own boxes before the buttons.
    void tab_follows_the_controls_down_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("own_boxes");
        QTest::newRow("borrow") << "Borrow" << QStringList{"txtTotal_cost"};
        QTest::newRow("return") << "Return" << QStringList{"txtTotal_fine", "txtRequests"};
        QTest::newRow("request") << "Requests" << QStringList{};
    }
    void tab_follows_the_controls_down()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, own_boxes);
        Open(desk);
        const QStringList expected = QStringList{"txtSubscriberID", "SSCmdDetails", "txtDetails", "txtBooks",
                                                 "txtTitle", "txtAuthor"} +
                                     own_boxes + QStringList{"cmdNew", "cmdHelp", "cmdClose"};
        QStringList visited;
        QWidget* control = desk_->txtSubscriberID;
        do {
            if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisibleTo(desk_.get()))
                visited << control->objectName();
            control = control->nextInFocusChain();
        } while (control != desk_->txtSubscriberID);
        QCOMPARE(visited, expected);
    }

private:
    void Open(const QString& desk)
    {
        desk_ = Make_desk(desk);
        desk_->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    }
    // The ID typed and Enter: the subscriber's details are shown and the focus goes to the book box.
    void Serve(const QString& id)
    {
        desk_->txtSubscriberID->setFocus();
        QTest::keyClicks(desk_->txtSubscriberID, id);
        QTest::keyClick(desk_->txtSubscriberID, Qt::Key_Return);
    }
    void Enter() { QTest::keyClick(desk_->txtBooks, Qt::Key_Return); }

    std::optional<Circulation_fixture> fixture_;
    std::unique_ptr<Desk_window> desk_;
};

QTEST_MAIN(DeskWindowsTest)
#include "tst_desk_windows.moc"
