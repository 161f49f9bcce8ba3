// The return desk's window: a visit's returns with their fines and the Requests box, the refusals at each Enter
// with their texts and titles, what drops a pending book, and a commit that fails half-way.
#include "main/desks/return/frmReturn.h"

#include "Circulation_fixture.h"
#include "Desk_boxes.h"
#include "Desk_keys.h"
#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace sheld;
using namespace sheld::testing;

namespace {

const QString BORROWER = QStringLiteral("12345ABC");

}  // namespace

// Works the desk as a librarian would, through its boxes and buttons. A book takes two Enters: the
// first checks it and leaves it pending with its fine added to the total, the second writes the
// return. The tests look at the state after each of the two, and at what takes a book out of the
// pending state in between.
class ReturnDeskTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. Book 1 is three days overdue and costs 3 x 50 = 150, book 2 is due
    // today and costs nothing, and book 3 is with another subscriber. The borrower's ID is filled
    // in already, so a test can start by entering a book.
    void init()
    {
        fixture_.emplace();
        fixture_->Set_setting(QStringLiteral("fine per day"), QStringLiteral("50"));
        fixture_->Add_subscriber(BORROWER);
        fixture_->Add_subscriber(QStringLiteral("22222BBB"), QStringLiteral("Mrs"), QStringLiteral("J"),
                                 QStringLiteral("Phiri"));
        fixture_->Add_book(1, QStringLiteral("Tides"), QStringLiteral("Phiri"));
        fixture_->Add_book(2, QStringLiteral("Harbours"), QStringLiteral("Mwale"));
        fixture_->Add_book(3);
        fixture_->Add_loan(1, BORROWER, Days_from_today(-17), Days_from_today(-3));
        fixture_->Add_loan(2, BORROWER, Days_from_today(-14), Days_from_today(0));
        fixture_->Add_loan(3, QStringLiteral("22222BBB"), Days_from_today(-14), Days_from_today(0));
        desk_ = std::make_unique<frmReturn>();
        desk_->txtSubscriberID->setText(BORROWER);
    }
    void cleanup()
    {
        // The desk goes before the fixture, so that it is never left alive without the data it
        // works on.
        desk_.reset();
        fixture_.reset();
    }

    // Follows one visit through two books, from the first Enter to the New button, checking what
    // is cleared after a book and what stands until the visit ends.
    void visitReturnsBooksWithTheirFinesAndNotesRequests()
    {
        // This request expired yesterday, yet the book must still be noted in the Requests box.
        fixture_->Add_request(1, QStringLiteral("22222BBB"), Days_from_today(-5), Days_from_today(-1));
        fixture_->Add_request(2, QStringLiteral("22222BBB"), Days_from_today(-5), Days_from_today(20));

        // The blank and the leading zero go: the desk rewrites the box as 1, the form in which the
        // number is checked.
        Enter_book(*desk_, QStringLiteral(" 01"));
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("1"));
        QCOMPARE(desk_->txtTitle->text(), QStringLiteral("Tides"));
        QCOMPARE(desk_->txtAuthor->text(), QStringLiteral("Phiri"));
        QCOMPARE(desk_->Total_fine(), 150);
        QCOMPARE(desk_->txtTotal_fine->text(), QStringLiteral("$ 1.50"));
        // The first Enter shows the book and its fine but writes nothing.
        QCOMPARE(fixture_->Main_log_rows().size(), 0);

        Press_enter(*desk_);
        QVERIFY(!desk_->Item_pending());
        // Three loans were set up, so two are left.
        QCOMPARE(fixture_->Loans().size(), 2);
        QList<Main_log_row> rows = fixture_->Main_log_rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].type, LOG_RETURN);
        QCOMPARE(rows[0].book_number, 1);
        QCOMPARE(rows[0].subscriber_id, BORROWER);
        QCOMPARE(rows[0].amount, vb::Currency::FromDouble(1.5));
        QCOMPARE(rows[0].extra_date, std::optional<QDateTime>(Days_from_today(-3)));
        // The book's own boxes are emptied for the next one, while the total and the Requests box
        // belong to the visit and stay.
        QVERIFY(desk_->txtBooks->text().isEmpty());
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QCOMPARE(desk_->txtRequests->text(), QStringLiteral("1"));
        QCOMPARE(desk_->txtTotal_fine->text(), QStringLiteral("$ 1.50"));

        // Due today: no fine, the total stands.
        Enter_book(*desk_, QStringLiteral("2"));
        QCOMPARE(desk_->Total_fine(), 150);
        Press_enter(*desk_);
        rows = fixture_->Main_log_rows();
        QCOMPARE(rows.size(), 2);
        // A return without a fine is logged all the same, with a zero amount.
        QCOMPARE(rows[1].amount, vb::Currency());
        QCOMPARE(rows[1].extra_date, std::optional<QDateTime>(Days_from_today(0)));
        QCOMPARE(fixture_->Loans().size(), 1);
        // Book 2 is added behind book 1, so the box gathers the requested books of the whole
        // visit.
        QCOMPARE(desk_->txtRequests->text(), QStringLiteral("1; 2"));
        QCOMPARE(desk_->txtSubscriberID->text(), BORROWER);
        QCOMPARE(fixture_->Boxes().Shown().size(), 0);

        // New ends the visit: the ID, the total and the Requests box are emptied too, and the fine
        // starts again from 0.
        desk_->cmdNew->click();
        for (QLineEdit* box : {desk_->txtSubscriberID, desk_->txtBooks, desk_->txtTitle, desk_->txtAuthor,
                               desk_->txtTotal_fine, desk_->txtRequests})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(desk_->Total_fine(), 0);
    }

    // Refusals that the first Enter can give. The titles of the last two rows carry the book
    // number, and they carry it as rewritten: 0077 typed becomes 77 in both the prompt and the
    // title.
    void firstEnterRefusals_data()
    {
        QTest::addColumn<QString>("subscriber");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");

        QTest::newRow("ID too short") << "1234" << "1" << "The Subscriber ID code must be 8 characters long"
                                      << "Subscriber ID Input Error" << ui::vbExclamation;
        QTest::newRow("number out of range")
            << BORROWER << "0" << "The book number must be greater than  1" << "Error" << ui::vbExclamation;
        QTest::newRow("registered nowhere, as rewritten") << BORROWER << "0077"
                                                          << "There is no book with book number 77."
                                                          << "Book number : 77" << ui::vbExclamation;
        // Book 3 is the loan that init gives to 22222BBB.
        QTest::newRow("on loan to another")
            << BORROWER << "3" << "This book was actually loaned out to \r\nMrs J Phiri (22222BBB)."
            << "Book number : 3" << ui::vbExclamation;
    }
    void firstEnterRefusals()
    {
        QFETCH(QString, subscriber);
        QFETCH(QString, book);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, icon);
        // Replaces the ID that init typed, which the row with the short ID needs.
        desk_->txtSubscriberID->setText(subscriber);

        Enter_book(*desk_, book);

        // A refused book must not stay pending, or the next Enter would commit it.
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->Total_fine(), 0);
        QVERIFY(desk_->txtTitle->text().isEmpty());
        Verify_boxes(fixture_->Boxes(), {{prompt, title, icon}});
    }

    // The 4 lands behind the 1 and makes 14, a book nobody has checked. The pending book's fine is
    // therefore taken off again, 150 - 150 = 0, and the total reads $ 0.00 and not blank.
    void typingDropsThePendingFine()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        QTest::keyClick(desk_->txtBooks, Qt::Key_4);
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->Total_fine(), 0);
        QCOMPARE(desk_->txtTotal_fine->text(), QStringLiteral("$ 0.00"));
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QVERIFY(desk_->txtAuthor->text().isEmpty());
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("14"));
    }

    // The book was checked for the subscriber shown: another ID drops it and its fine.
    void changingTheSubscriberDropsThePendingFine()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        // Backspace leaves 12345AB, which is no longer the ID the book was checked for.
        QTest::keyClick(desk_->txtSubscriberID, Qt::Key_Backspace);
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->Total_fine(), 0);
        // With nothing pending, this Enter cannot act as the second one and write the return.
        Press_enter(*desk_);
        QCOMPARE(fixture_->Main_log_rows().size(), 0);
    }

    // The loan went elsewhere between the two Enters: the re-check's message, then the desk's own; the fine comes
    // off, the number stays in the book box, nothing is written and no box waits inside a transaction.
    void refusedSecondEnterDropsTheBook()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        // Takes the loan away behind the desk's back through the program's own recordset. The
        // index must be set before Seek, which searches by it, and Delete then removes the row
        // that Seek found.
        rsBooks_borrowed.SetIndex(schema::books_borrowed::BOOK_NUMBER_INDEX);
        rsBooks_borrowed.Seek(QStringLiteral("="), 1);
        rsBooks_borrowed.Delete();

        Press_enter(*desk_);

        // The order of the two boxes matters: first the reason, then the desk's own message, which
        // has no icon (0).
        Verify_boxes(fixture_->Boxes(),
                     {{QStringLiteral("This book has not been loaned out."), QStringLiteral("Book number : 1"),
                       ui::vbExclamation},
                      {QStringLiteral("Unable to process transaction. Retry"), QStringLiteral("Error"), 0}});
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->Total_fine(), 0);
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("1"));
        QCOMPARE(fixture_->Main_log_rows().size(), 0);
    }

    // The Main log row is saved, then the loan's deletion fails: Cancel at the error box leaves both databases as
    // they were and the book pending; the next Enter writes the return once.
    void commitFailingHalfWayLeavesNothing()
    {
        Enter_book(*desk_, QStringLiteral("1"));
        // The trigger stops the deletion in the main database after the log row has gone to the
        // other one, so the test passes only if both are rolled back.
        Enter_with_refused_write(*desk_, fixture_->Boxes(), fixture_->Files().main_database,
                                 schema::books_borrowed::TABLE, Refused_write::Delete);
        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(fixture_->Main_log_rows().size(), 0);
        // All three loans of init are still there, book 1 among them.
        QCOMPARE(fixture_->Loans().size(), 3);
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->Total_fine(), 150);

        // The refusal is over by now. As the book is still pending, a single Enter is enough to
        // commit it.
        Press_enter(*desk_);
        QCOMPARE(fixture_->Main_log_rows().size(), 1);
        QCOMPARE(fixture_->Loans().size(), 2);
    }

    void closeWithAPendingBookWritesNothing()
    {
        // The desk has to be shown first, or the check that Close hides it would hold without
        // Close doing anything.
        desk_->show();
        Enter_book(*desk_, QStringLiteral("1"));
        desk_->cmdClose->click();
        QVERIFY(!desk_->isVisible());
        // Close hides the window but leaves it loaded; the emptied boxes are what make it ready
        // for the next visit.
        QVERIFY(desk_->IsLoaded());
        QVERIFY(!desk_->Item_pending());
        QCOMPARE(desk_->Total_fine(), 0);
        QVERIFY(desk_->txtSubscriberID->text().isEmpty());
        QCOMPARE(fixture_->Main_log_rows().size(), 0);
    }

    // Asks for the program's shared desk, not the one that init made: two calls must give the same
    // object, and its boxes must be found by their object names.
    void programHasOneReturnDesk()
    {
        frmReturn& desk = Return_desk();
        QCOMPARE(&Return_desk(), &desk);
        QCOMPARE(desk.objectName(), QStringLiteral("frmReturn"));
        QCOMPARE(desk.windowTitle(), QStringLiteral("Return"));
        QVERIFY(desk.findChild<QLineEdit*>(QStringLiteral("txtTotal_fine")) != nullptr);
        QVERIFY(desk.findChild<QLineEdit*>(QStringLiteral("txtRequests")) != nullptr);
    }

private:
    std::optional<Circulation_fixture> fixture_;
    // Declared after fixture_, so it is also destroyed before it should cleanup not have run.
    std::unique_ptr<frmReturn> desk_;
};

QTEST_MAIN(ReturnDeskTest)
#include "tst_return_desk.moc"
