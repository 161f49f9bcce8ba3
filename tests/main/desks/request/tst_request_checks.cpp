// The request desk's rules without its window: the expiry of a request, which books a subscriber may request,
// the request limit, and what a request writes.
#include "main/desks/common/Period_dates.h"
#include "main/desks/request/Request_expiry.h"
#include "main/desks/request/Request_limit_check.h"
#include "main/desks/request/Request_writes.h"
#include "main/desks/request/Requested_book_check.h"

#include "Circulation_fixture.h"
#include "Log_types.h"

#include <QtTest>

using namespace sheld;
using namespace sheld::testing;

namespace {

// Midnight at the start of the given day, so that the dates in the table compare equal without a
// time of day getting in the way.
QDateTime Day(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

// The verdict expected when a limit check refuses; only the prompt differs between the refusals
// tested here.
ui::Verdict Limit_box(const QString& prompt)
{
    return {prompt, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Requisition Limit")};
}

const QString LIMIT_REACHED = QStringLiteral("The subscriber has reached his/her requisition limit.");

}  // namespace

// Qt Test runs each private slot as a test and takes the rows of a table from the slot of the same
// name ending in _data. Every test builds its own Circulation_fixture, for each row anew, so no
// setting, loan or request carries over. The functions under test take no fixture, so the fixture
// has to exist before they are called.
class RequestChecksTest : public QObject {
    Q_OBJECT

private slots:
    // A period is four digits, two for months and two for days. The months are added first and
    // keep the day of the month; a day that the month reached does not have runs over into the
    // next one. So 31 January plus 0100 is 31 February, which is 3 March in 2023 and 2 March in
    // 2024.
    void expiryFollowsTheDueDate_data()
    {
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QDateTime>("expiry");

        QTest::newRow("no period: the due date") << Day(2024, 5, 17) << "0000" << Day(2024, 5, 17);
        // One month gives 20 February, and 15 days more pass the 29th to reach 6 March. Adding the
        // days first would give 4 March, so this row also fixes the order.
        QTest::newRow("days past a leap February") << Day(2024, 1, 20) << "0115" << Day(2024, 3, 6);
        QTest::newRow("31 February 2023") << Day(2023, 1, 31) << "0100" << Day(2023, 3, 3);
        QTest::newRow("31 February 2024") << Day(2024, 1, 31) << "0100" << Day(2024, 3, 2);
        QTest::newRow("a year") << Day(2024, 3, 15) << "1200" << Day(2025, 3, 15);
        // The days may go beyond a month's length: 6 reach 31 December, 31 more reach 31 January,
        // and the last 3 reach 3 February.
        QTest::newRow("days into the next year") << Day(2024, 12, 25) << "0040" << Day(2025, 2, 3);
        // Three months on is 30 February 2025, two days past the 28th, hence 2 March.
        QTest::newRow("months into the next year") << Day(2024, 11, 30) << "0300" << Day(2025, 3, 2);
    }
    void expiryFollowsTheDueDate()
    {
        QFETCH(QDateTime, due);
        QFETCH(QString, period);
        QFETCH(QDateTime, expiry);
        QCOMPARE(Date_after_period(due, period), expiry);

        Circulation_fixture fixture;
        // The setting is stored with a space before its digits, so reading it has to give the same
        // period as the bare four digits above.
        fixture.Set_setting(QStringLiteral("request valid for"), QLatin1Char(' ') + period);
        QCOMPARE(Request_expiry_date(due), expiry);
    }

    // An empty refusal means that the subscriber may request the book. The book numbers refer to
    // the state set up in the test's body: 1 is only on loan, 2 is on the shelf, 3 is
    // deregistered, 4 and 5 are on loan and requested, and 77 was never added.
    void refusalOfEachBook_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("subscriber");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("on loan to another, no request") << 1 << "12345ABC" << "";
        QTest::newRow("registered nowhere") << 77 << "12345ABC" << "There is no book with book number 77.";
        QTest::newRow("deregistered") << 3 << "12345ABC" << "This book was deregistered.";
        QTest::newRow("on the shelf") << 2 << "12345ABC" << "This book has not been loaned out.";
        QTest::newRow("own loan") << 1 << "22222BBB" << "The subscriber already has this book on loan.";
        QTest::newRow("own loan, typed in lower case")
            << 1 << "22222bbb" << "The subscriber already has this book on loan.";
        QTest::newRow("own request, in another case")
            << 4 << "12345abc" << "The subscriber has already requested this book.";
        QTest::newRow("another's request") << 4 << "33333CCC" << "This book has already been requested by someone else.";
        // The request for book 5 ran out yesterday, yet its row still blocks the book for others.
        QTest::newRow("another's expired request")
            << 5 << "12345ABC" << "This book has already been requested by someone else.";
    }
    void refusalOfEachBook()
    {
        QFETCH(int, book);
        QFETCH(QString, subscriber);
        QFETCH(QString, refusal);
        Circulation_fixture fixture;
        for (int number : {1, 2, 4, 5})
            fixture.Add_book(number);
        fixture.Add_deregistered_book(3);
        // Books 4 and 5 need a loan as well as a request, or they would be refused as not loaned
        // out before their requests mattered.
        for (int number : {1, 4, 5})
            fixture.Add_loan(number, QStringLiteral("22222BBB"), Days_from_today(-7), Days_from_today(7));
        fixture.Add_request(4, QStringLiteral("12345ABC"), Days_from_today(-1), Days_from_today(20));
        fixture.Add_request(5, QStringLiteral("33333CCC"), Days_from_today(-40), Days_from_today(-1));

        QCOMPARE(Requested_book_refusal(book, subscriber), refusal);
        // The check hands its text back and shows no box itself; showing it is left to the caller.
        QCOMPARE(fixture.Boxes().Shown().size(), 0);
    }

    // The fixed limit is 2 throughout. Rule 1 compares it with the requests held and ignores
    // loans; rule 2 first takes the loans off it. With one loan, rule 2 leaves room for 1 request,
    // so a subscriber holding one is refused.
    void requestLimit_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("loans");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("reports");   // the boxes before the refusal
        QTest::addColumn<bool>("refused");

        QTest::newRow("fixed, two requests held") << "1" << 0 << 2 << QStringList() << true;
        QTest::newRow("fixed, two requests and many loans") << "1" << 4 << 1 << QStringList() << false;
        QTest::newRow("fixed less loans, one loan and one request") << "2" << 1 << 1 << QStringList() << true;
        QTest::newRow("fixed less loans, one request") << "2" << 0 << 1 << QStringList() << false;
        QTest::newRow("fixed less loans, exactly none left") << "2" << 2 << 0 << QStringList() << true;
        // A limit gone below zero reports itself before the refusal.
        QTest::newRow("fixed less loans, over by one") << "2" << 3 << 0
            << QStringList{"The subscriber has exceded his/her requisition limit by  1 book."} << true;
        QTest::newRow("fixed less loans, over by three") << "2" << 5 << 1
            << QStringList{"The subscriber has exceded his/her requisition limit by  3 books."} << true;
        // A rule other than the known ones refuses even a subscriber with no loans and no
        // requests.
        QTest::newRow("unknown rule") << "7" << 0 << 0 << QStringList() << true;
    }
    void requestLimit()
    {
        QFETCH(QString, rule);
        QFETCH(int, loans);
        QFETCH(int, requests);
        QFETCH(QStringList, reports);
        QFETCH(bool, refused);
        Circulation_fixture fixture;
        fixture.Set_setting(QStringLiteral("request limit as to"), rule);
        fixture.Set_setting(QStringLiteral("fixed requisition limit"), QStringLiteral("2"));
        fixture.Add_subscriber(QStringLiteral("12345ABC"));
        for (int book = 1; book <= loans; ++book)
            fixture.Add_loan(book, QStringLiteral("12345ABC"), Days_from_today(-7), Days_from_today(7));
        // Requests are numbered from 11 so that they never share a book with the loans, which go
        // up to 5. They are stored under the ID in lower case and the loans in upper case, so both
        // counts must ignore case.
        for (int book = 11; book <= 10 + requests; ++book)
            fixture.Add_request(book, QStringLiteral("12345abc"), Days_from_today(-7), Days_from_today(7));

        // The order matters: the report of a limit below zero comes first and the refusal last. No
        // verdicts at all means that the request is allowed.
        ui::Verdicts expected;
        for (const QString& report : reports)
            expected << ui::Verdict{report, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Subscriber Details")};
        if (refused)
            expected << Limit_box(LIMIT_REACHED);
        QCOMPARE(Request_limit_refusal(QStringLiteral("12345abc")), expected);
        QCOMPARE(fixture.Boxes().Shown().size(), 0);
    }

    // No limit settings are made here, and the single verdict names the missing subscriber instead
    // of a limit.
    void unknownSubscriberIsRefusedBeforeAnyCount()
    {
        Circulation_fixture fixture;
        QCOMPARE(Request_limit_refusal(QStringLiteral("99999ZZZ")),
                 ui::Verdicts{Limit_box(QStringLiteral("Subscriber not found."))});
        QCOMPARE(fixture.Boxes().Shown().size(), 0);
    }

    void requestWritesItsRowThenTheLogRow()
    {
        Circulation_fixture fixture;
        fixture.Set_setting(QStringLiteral("request valid for"), QStringLiteral("0010"));
        fixture.Add_book(1);
        fixture.Add_loan(1, QStringLiteral("22222BBB"), Days_from_today(-7), Days_from_today(7));

        QVERIFY(Record_request(1, QStringLiteral("12345abc")));

        // The expiry runs from the loan's due date, not from today: due in 7 days plus a period of
        // 10 gives 17. The ID is kept as it was typed, in lower case.
        const Loan_or_request_row request{QStringLiteral("12345abc"), 1, Days_from_today(0), Days_from_today(17)};
        QCOMPARE(fixture.Requests(), QList<Loan_or_request_row>{request});
        const QList<Main_log_row> rows = fixture.Main_log_rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].type, LOG_REQUEST);
        QCOMPARE(rows[0].subscriber_id, QStringLiteral("12345abc"));
        QCOMPARE(rows[0].book_number, 1);
        // A request involves no money, so the amount stays at its default; the extra date carries
        // the expiry.
        QCOMPARE(rows[0].amount, vb::Currency());
        QCOMPARE(rows[0].extra_date, std::optional<QDateTime>(Days_from_today(17)));
    }

    // The book is registered but has no loan, so there is no due date to count from: the call
    // returns false and neither table gains a row.
    void requestForABookNoLongerOnLoanWritesNothing()
    {
        Circulation_fixture fixture;
        fixture.Add_book(1);
        QVERIFY(!Record_request(1, QStringLiteral("12345ABC")));
        QCOMPARE(fixture.Requests().size(), 0);
        QCOMPARE(fixture.Main_log_rows().size(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc is included after
// it.
QTEST_MAIN(RequestChecksTest)
#include "tst_request_checks.moc"
