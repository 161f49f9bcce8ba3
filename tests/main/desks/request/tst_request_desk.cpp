// The request desk's window: a request checked and written, the refusals at each Enter with their texts and
// titles, what another station does between the two Enters, and a commit that fails half-way.
#include "main/desks/request/frmRequests.h"

#include "Circulation_fixture.h"
#include "Desk_boxes.h"
#include "Desk_keys.h"
#include "Log_types.h"
#include "Raced_desk.h"
#include "Schema_names.h"

#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace sheld;
using namespace sheld::testing;

namespace {

// Makes the requests; starts each test with no loans and no requests.
const QString REQUESTER = QStringLiteral("12345ABC");
// Has books 1 and 2 on loan, which is what makes them open to requests.
const QString BORROWER = QStringLiteral("22222BBB");

}  // namespace

// Each test drives a real frmRequests against a fresh fixture. The first Enter in the book box
// checks the book and holds it as pending; the second checks again and writes. Between the two,
// tests change the data directly through the fixture, as another station would.
class RequestDeskTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every row of a table. Rule 1 with a limit of 1 means that a
    // single request held is enough to refuse the next, which the limit tests rely on. Both loans
    // are due in 7 days and requests are valid for 10 days more, hence the expiry of 17 days from
    // today further down.
    void init()
    {
        fixture_.emplace();
        fixture_->Set_setting(QStringLiteral("request valid for"), QStringLiteral("0010"));
        fixture_->Set_setting(QStringLiteral("request limit as to"), QStringLiteral("1"));
        fixture_->Set_setting(QStringLiteral("fixed requisition limit"), QStringLiteral("1"));
        fixture_->Add_subscriber(REQUESTER);
        fixture_->Add_subscriber(BORROWER);
        // The last argument puts the end of this subscription at yesterday, for the row on expired
        // subscriptions.
        fixture_->Add_subscriber(QStringLiteral("33333CCC"), QStringLiteral("Mr"), QStringLiteral("K"),
                                 QStringLiteral("Banda"), Days_from_today(-1));
        fixture_->Add_book(1, QStringLiteral("Tides"), QStringLiteral("Phiri"));
        fixture_->Add_book(2);
        fixture_->Add_loan(1, BORROWER, Days_from_today(-7), Days_from_today(7));
        fixture_->Add_loan(2, BORROWER, Days_from_today(-7), Days_from_today(7));
        desk_ = std::make_unique<frmRequests>();
        // Only the text is set, with no Enter in the ID box, so the first Enter in the book box
        // has to look the subscriber up as well.
        desk_->txtSubscriberID->setText(REQUESTER);
    }
    // The desk goes before the fixture, so that it never outlives the data it works on.
    void cleanup()
    {
        desk_.reset();
        fixture_.reset();
    }

    // The ID goes in as lower case and is written that way, though the subscriber is registered in
    // upper case. The book number is tidied on the first Enter, 001 becoming 1, and nothing is
    // written until the second.
    void requestIsWrittenOnTheSecondEnter()
    {
        desk_->txtSubscriberID->setText(QStringLiteral("12345abc"));
        Enter_book(*desk_, QStringLiteral("001"));
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("1"));
        QCOMPARE(desk_->txtTitle->text(), QStringLiteral("Tides"));
        QCOMPARE(desk_->txtAuthor->text(), QStringLiteral("Phiri"));
        QCOMPARE(fixture_->Requests().size(), 0);

        Press_enter(*desk_);

        QVERIFY(!desk_->Item_pending());
        const Loan_or_request_row request{QStringLiteral("12345abc"), 1, Days_from_today(0), Days_from_today(17)};
        QCOMPARE(fixture_->Requests(), QList<Loan_or_request_row>{request});
        const QList<Main_log_row> rows = fixture_->Main_log_rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].type, LOG_REQUEST);
        QCOMPARE(rows[0].subscriber_id, QStringLiteral("12345abc"));
        QCOMPARE(rows[0].extra_date, std::optional<QDateTime>(Days_from_today(17)));
        // After the write the book's boxes are empty for the next book, while the subscriber stays
        // for further requests.
        for (QLineEdit* box : {desk_->txtBooks, desk_->txtTitle, desk_->txtAuthor})
            QVERIFY(box->text().isEmpty());
        QCOMPARE(desk_->txtSubscriberID->text(), QStringLiteral("12345abc"));
        QCOMPARE(fixture_->Boxes().Shown().size(), 0);
    }

    // Each row is refused on the first Enter with exactly one box, and nothing is held. An icon of
    // 0 stands for a box without an icon.
    void firstEnterRefusals_data()
    {
        QTest::addColumn<QString>("subscriber");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");

        QTest::newRow("not a number")
            << REQUESTER << "-3" << "The book number must be greater than  1" << "Error" << ui::vbExclamation;
        QTest::newRow("own loan, in another case")
            << "22222bbb" << "1" << "The subscriber already has this book on loan." << "Book number" << 0;
        // Typed without Enter: the desk shows the subscriber first, and finds none.
        QTest::newRow("unknown subscriber, before the book")
            << "99999ZZZ" << "1" << "Invalid subscriber Id code." << "Requests" << ui::vbExclamation;
        // The word limit is no ID but a marker: the test's body swaps it for REQUESTER and adds
        // the request that uses up the limit.
        QTest::newRow("limit reached") << "limit" << "1" << "The subscriber has reached his/her requisition limit."
                                       << "Requisition Limit" << ui::vbExclamation;
        QTest::newRow("subscription expired")
            << "33333CCC" << "1" << "This subscription has expired" << "Subscription Expiry" << ui::vbExclamation;
    }
    void firstEnterRefusals()
    {
        QFETCH(QString, subscriber);
        QFETCH(QString, book);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, icon);
        if (subscriber == QLatin1String("limit")) {
            subscriber = REQUESTER;
            // Book 9 differs from the book asked for, so the refusal comes from the count of
            // requests, 1 of 1, and not from book 1 being requested already.
            fixture_->Add_request(9, REQUESTER, Days_from_today(-1), Days_from_today(9));
        }
        desk_->txtSubscriberID->setText(subscriber);

        Enter_book(*desk_, book);

        QVERIFY(!desk_->Item_pending());
        QVERIFY(desk_->txtTitle->text().isEmpty());
        Verify_boxes(fixture_->Boxes(), {{prompt, title, icon}});
    }

    // Another station took the book between the two Enters: the re-check inside the write refuses it, its box
    // comes after the transaction, and the book box is emptied for the next book.
    void bookRequestedElsewhereMeanwhileIsRefused()
    {
        // Room for 5 requests keeps the limit out of this test, so that only the check of the book
        // can refuse.
        fixture_->Set_setting(QStringLiteral("fixed requisition limit"), QStringLiteral("5"));
        Enter_book(*desk_, QStringLiteral("1"));
        fixture_->Add_request(1, QStringLiteral("33333CCC"), Days_from_today(0), Days_from_today(17));

        Press_enter(*desk_);

        Verify_boxes(fixture_->Boxes(), {{QStringLiteral("This book has already been requested by someone else."),
                                          QStringLiteral("Book number"), 0}});
        QVERIFY(!desk_->Item_pending());
        QVERIFY(desk_->txtBooks->text().isEmpty());
        // The one request is the other station's; this desk added neither a request nor a log row.
        QCOMPARE(fixture_->Requests().size(), 1);
        QCOMPARE(fixture_->Main_log_rows().size(), 0);
    }

    // A limit reached between the two Enters leaves the request pending, for Enter again, another key or New.
    void limitReachedMeanwhileKeepsTheRequestPending()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        // The request for book 2 uses up the limit of 1 while book 1 is still held. Book 1 itself
        // stays free to request, so the second Enter can be refused only for the limit.
        fixture_->Add_request(2, REQUESTER, Days_from_today(0), Days_from_today(17));

        Press_enter(*desk_);

        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Requisition Limit"));
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("1"));
        // The one row is the request for book 2 added above.
        QCOMPARE(fixture_->Requests().size(), 1);
    }

    // Another station's request or loan comes after the confirming Enter's checks: the write step re-checks the
    // limit itself and refuses, its boxes after the step, and the request stays pending.
    void limitReachedInsideTheWriteKeepsTheRequestPending_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("titles");

        QTest::newRow("another request") << "1" << QStringList{"The subscriber has reached his/her requisition limit."}
                                         << QStringList{"Requisition Limit"};
        QTest::newRow("loans past the fixed limit")
            << "2"
            << QStringList{"The subscriber has exceded his/her requisition limit by  1 book.",
                           "The subscriber has reached his/her requisition limit."}
            << QStringList{"Subscriber Details", "Requisition Limit"};
    }
    void limitReachedInsideTheWriteKeepsTheRequestPending()
    {
        QFETCH(QString, rule);
        QFETCH(QStringList, prompts);
        QFETCH(QStringList, titles);
        fixture_->Set_setting(QStringLiteral("request limit as to"), rule);
        // This desk takes the place of desk_ from init. It is local to the test, so it is gone
        // before cleanup resets the fixture.
        Raced_desk<frmRequests> desk;
        desk.txtSubscriberID->setText(REQUESTER);
        // Runs on the confirming Enter, once the desk's own checks have passed, so the change is
        // visible only to the re-check in the write step. Under rule 1 a request for another book
        // fills the limit of 1. Under rule 2 two loans taken off a limit of 1 leave -1, which adds
        // the report of 1 book over before the refusal.
        desk.between_confirmation_and_write = [this, rule] {
            if (rule == QLatin1String("1")) {
                fixture_->Add_request(2, REQUESTER, Days_from_today(0), Days_from_today(17));
            } else {
                fixture_->Add_loan(5, REQUESTER, Days_from_today(0), Days_from_today(7));
                fixture_->Add_loan(6, REQUESTER, Days_from_today(0), Days_from_today(7));
            }
        };
        Enter_book(desk, QStringLiteral("1"));
        QVERIFY(desk.Item_pending());

        Press_enter(desk);

        QList<Expected_box> expected;
        // The last box is the refusal, with the exclamation icon; a box before it is the report of
        // the exceeded limit, with the critical icon.
        for (int i = 0; i < prompts.size(); ++i)
            expected.append({prompts[i], titles[i], i + 1 < prompts.size() ? ui::vbCritical : ui::vbExclamation});
        Verify_boxes(fixture_->Boxes(), expected);
        QVERIFY(desk.Item_pending());
        QCOMPARE(desk.txtBooks->text(), QStringLiteral("1"));
        // Under rule 1 the row counted is the one added by the other station; under rule 2 that
        // station added only loans.
        QCOMPARE(fixture_->Requests().size(), rule == QLatin1String("1") ? 1 : 0);
        QVERIFY(fixture_->Main_log_rows().isEmpty());
    }

    // A held request belongs to the number in the box. Adding a 2 turns 1 into 12, so the request
    // and the title and author shown for book 1 must go, or the next Enter would confirm a book no
    // longer in the box.
    void typingDropsThePendingRequest()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        QTest::keyClick(desk_->txtBooks, Qt::Key_2);
        QVERIFY(!desk_->Item_pending());
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QVERIFY(desk_->txtAuthor->text().isEmpty());
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("12"));
    }

    // The request row is saved, then its Main log row fails: Cancel at the error box leaves both databases as
    // they were and the request pending; the next Enter writes it once.
    void commitFailingHalfWayLeavesNothing()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        // The insert refused is that of the log row, which follows the request row, so an empty
        // request table afterwards shows that the row already saved was taken back.
        Enter_with_refused_write(*desk_, fixture_->Boxes(), fixture_->Files().transactions_database,
                                 schema::main_log::TABLE, Refused_write::Insert);
        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(fixture_->Requests().size(), 0);
        QCOMPARE(fixture_->Main_log_rows().size(), 0);
        QVERIFY(desk_->Item_pending());

        // The refusal ended with the helper's return, so this Enter can write. A single request
        // row shows that the failed attempt left none behind.
        Press_enter(*desk_);
        QCOMPARE(fixture_->Requests().size(), 1);
        QCOMPARE(fixture_->Main_log_rows().size(), 1);
    }

    // The addresses are compared, so both calls must return the very same window and not merely an
    // equal one.
    void programHasOneRequestDesk()
    {
        frmRequests& desk = Request_desk();
        QCOMPARE(&Request_desk(), &desk);
        QCOMPARE(desk.objectName(), QStringLiteral("frmRequests"));
        QCOMPARE(desk.windowTitle(), QStringLiteral("Requests"));
    }

private:
    // Declared before desk_, so that the desk is destroyed first here too, as in cleanup.
    std::optional<Circulation_fixture> fixture_;
    std::unique_ptr<frmRequests> desk_;
};

QTEST_MAIN(RequestDeskTest)
#include "tst_request_desk.moc"
