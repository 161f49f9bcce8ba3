// The return desk's rules without its window: which books a subscriber may hand in, the overdue fine, the
// Requests box, and what a return writes.
#include "main/desks/return/Requests_note.h"
#include "main/desks/return/Return_fine.h"
#include "main/desks/return/Return_writes.h"
#include "main/desks/return/Returned_book_check.h"

#include "Circulation_fixture.h"
#include "Log_types.h"
#include "New_line.h"

#include <QtTest>

using namespace sheld;
using namespace sheld::testing;

// Calls the return rules as plain functions, with no window. A slot ending in _data fills a table,
// and Qt Test runs the slot of the same name without that ending once for each row. A fixture is a
// local of the test that needs it, so its loans and log rows never reach the next row.
class ReturnChecksTest : public QObject {
    Q_OBJECT

private slots:
    void refusalOfEachBook_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("subscriber");
        QTest::addColumn<QString>("refusal");

        // An empty refusal stands for a book that may be handed in.
        QTest::newRow("own loan") << 1 << "12345ABC" << "";
        // The ID must match the loan's 12345ABC although it has a blank in front and small
        // letters.
        QTest::newRow("own loan, typed in lower case with blanks") << 1 << " 12345abc" << "";
        QTest::newRow("registered nowhere") << 77 << "12345ABC" << "There is no book with book number 77.";
        QTest::newRow("deregistered") << 3 << "12345ABC" << "This book was deregistered.";
        QTest::newRow("on the shelf") << 2 << "12345ABC" << "This book has not been loaned out.";
        QTest::newRow("on loan to another subscriber")
            << 5 << "12345ABC" << "This book was actually loaned out to \r\nMrs J Phiri (22222BBB).";
        // Book 4 is lent to 99999ZZZ, whom the test never adds as a subscriber, so the name gives
        // way to (Not found) while the ID is still shown.
        QTest::newRow("on loan to a subscriber no longer registered")
            << 4 << "12345ABC" << "This book was actually loaned out to \r\n(Not found) (99999ZZZ).";
    }
    void refusalOfEachBook()
    {
        QFETCH(int, book);
        QFETCH(QString, subscriber);
        QFETCH(QString, refusal);
        Circulation_fixture fixture;
        fixture.Add_subscriber(QStringLiteral("12345ABC"));
        fixture.Add_subscriber(QStringLiteral("22222BBB"), QStringLiteral("Mrs"), QStringLiteral("J"),
                               QStringLiteral("Phiri"));
        // Book 77 is left out to be the unknown number, and book 2 gets no loan below, which
        // leaves it on the shelf.
        for (int number : {1, 2, 4, 5})
            fixture.Add_book(number);
        fixture.Add_deregistered_book(3);
        fixture.Add_loan(1, QStringLiteral("12345ABC"), Days_from_today(-7), Days_from_today(7));
        fixture.Add_loan(4, QStringLiteral("99999ZZZ"), Days_from_today(-7), Days_from_today(7));
        fixture.Add_loan(5, QStringLiteral("22222BBB"), Days_from_today(-7), Days_from_today(7));

        QCOMPARE(Returned_book_refusal(book, subscriber), refusal);
        // The refusal comes back as text; the check itself must open no message box.
        QCOMPARE(fixture.Boxes().Shown().size(), 0);
    }

    void fineCountsTheDaysPastTheDueDate_data()
    {
        // Negative means overdue: -3 is a due date three days ago.
        QTest::addColumn<int>("days_due");   // from today
        QTest::addColumn<QString>("fine_per_day");
        QTest::addColumn<int>("fine");

        QTest::newRow("due later") << 5 << "50" << 0;
        QTest::newRow("due today") << 0 << "50" << 0;
        // 3 days x 50 = 150. The fine is a whole number of hundredths, which the log later holds
        // as 1.50.
        QTest::newRow("three days late at 50") << -3 << "50" << 150;
        QTest::newRow("a day late at the highest rate") << -1 << "32767" << 32767;
        QTest::newRow("late with no fine per day") << -10 << "0" << 0;
    }
    void fineCountsTheDaysPastTheDueDate()
    {
        QFETCH(int, days_due);
        QFETCH(QString, fine_per_day);
        QFETCH(int, fine);
        Circulation_fixture fixture;
        fixture.Set_setting(QStringLiteral("fine per day"), fine_per_day);
        fixture.Add_book(1);
        // The loan starts 14 days before its due date, so a row with -3 runs from day -17 to day
        // -3.
        fixture.Add_loan(1, QStringLiteral("12345ABC"), Days_from_today(days_due - 14), Days_from_today(days_due));

        QCOMPARE(Calculate_fine(1), fine);
        QCOMPARE(Calculate_fine(2), 0);   // no loan
    }

    // A due date that carries a time of day still counts from its day.
    void fineIgnoresTheTimeOfTheDueDate()
    {
        Circulation_fixture fixture;
        fixture.Set_setting(QStringLiteral("fine per day"), QStringLiteral("50"));
        fixture.Add_book(1);
        // The due time is 23:00 three days ago. At noon today that is 2 days and 13 hours back,
        // which counted in whole 24-hour spans would give 2 x 50 = 100; counted by dates it is 3 x
        // 50 = 150.
        fixture.Add_loan(1, QStringLiteral("12345ABC"), Days_from_today(-20), Days_from_today(-3).addSecs(23 * 3600));

        QCOMPARE(Calculate_fine(1), 150);
    }

    void requestsBoxListsNumbers_data()
    {
        QTest::addColumn<QString>("requests");
        QTest::addColumn<QString>("listed");

        QTest::newRow("empty") << "" << "12";
        // Blanks count as an empty box, so no separator is put in, but they are kept in front of
        // the number.
        QTest::newRow("only blanks") << "  " << "  12";
        QTest::newRow("one number") << "40" << "40; 12";
        QTest::newRow("two numbers") << "40; 7" << "40; 7; 12";
    }
    void requestsBoxListsNumbers()
    {
        QFETCH(QString, requests);
        QFETCH(QString, listed);
        QCOMPARE(Requests_with_book(requests, QStringLiteral("12")), listed);
    }

    // Requests of any subscriber count, the expired ones too.
    void bookHasRequest()
    {
        Circulation_fixture fixture;
        fixture.Add_request(1, QStringLiteral("22222BBB"), Days_from_today(-30), Days_from_today(-1));
        QVERIFY(Book_has_request(1));
        QVERIFY(!Book_has_request(2));
    }

    // Book 2 has the same borrower and due date as book 1, so its loan survives only if the
    // deletion goes by book number.
    void returnWritesItsRowThenDeletesTheLoan()
    {
        Circulation_fixture fixture;
        fixture.Add_book(1);
        fixture.Add_book(2);
        const QDateTime due = Days_from_today(-3);
        fixture.Add_loan(1, QStringLiteral("12345abc"), Days_from_today(-17), due);
        fixture.Add_loan(2, QStringLiteral("12345ABC"), Days_from_today(-17), due);

        QVERIFY(Record_return(1, 150));

        QCOMPARE(fixture.Loans().size(), 1);
        QCOMPARE(fixture.Loans().first().book_number, 2);
        const QList<Main_log_row> rows = fixture.Main_log_rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].type, LOG_RETURN);
        QCOMPARE(rows[0].subscriber_id, QStringLiteral("12345abc"));   // as the loan holds it
        QCOMPARE(rows[0].book_number, 1);
        // The fine of 150 passed in is logged as 1.50.
        QCOMPARE(rows[0].amount, vb::Currency::FromDouble(1.5));
        // The log keeps the due date, since the loan that held it is gone after the return.
        QCOMPARE(rows[0].extra_date, std::optional<QDateTime>(due));
    }

    // The book exists but has no loan: the function answers false and must not leave a log row for
    // a return that did not happen.
    void returnOfABookNoLongerOnLoanWritesNothing()
    {
        Circulation_fixture fixture;
        fixture.Add_book(1);
        QVERIFY(!Record_return(1, 0));
        QCOMPARE(fixture.Main_log_rows().size(), 0);
    }
};

// Supplies main and runs the private slots. The .moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(ReturnChecksTest)
#include "tst_return_checks.moc"
