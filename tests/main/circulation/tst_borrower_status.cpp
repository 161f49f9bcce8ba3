/*
 * Checks the rules behind a borrower's status: borrowing and request limits, counts of loans and
 * requests, expiry of a subscription, the six-line summary built from them and the desk window
 * that shows it. Each database test creates its own Circulation_fixture, writes settings and rows,
 * and calls the procedure under test. The lower procedures return their messages as verdicts and
 * show no box; only Show_subscriber_details puts boxes on the screen, which is why the other tests
 * check that none was shown.
 */
#include "Circulation_fixture.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/desks/common/Subscriber_details.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box.h"
#include "platform/vb/format.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace sheld;
using sheld::testing::Days_from_today;

namespace {

// Stored with capitals, while many tests look it up as 00001abc to show that letter case does not
// matter.
const QString ID = QStringLiteral("00001ABC");

// Prompts of the boxes shown, in order.
QStringList Prompts(const ui::testing::ScriptedBoxes& boxes)
{
    QStringList prompts;
    for (const auto& box : boxes.Shown())
        prompts << box.prompt;
    return prompts;
}

// The report a limit gives for a rule already exceeded, or none for an empty message.
std::optional<ui::Verdict> Exceeded_report(const QString& message)
{
    // Lets the data rows write "" for no report, since a table column of plain text cannot hold an
    // empty optional.
    if (message.isEmpty())
        return std::nullopt;
    return ui::Verdict{message, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Subscriber Details")};
}

// Borrowing rule 1 is the fixed limit, 2 the subscriber's own limit, 3 the fixed limit less
// requests and 4 the own limit less requests. Request rule 1 is the fixed limit and 2 the fixed
// limit less loans. Any other number tested gives a limit of zero. Settings are stored as text,
// hence the string parameters.
void Set_rules(testing::Circulation_fixture& fixture, const QString& borrowing_rule, const QString& fixed_borrowing,
               const QString& request_rule, const QString& fixed_requests)
{
    fixture.Set_setting(QStringLiteral("borrowing limit as to"), borrowing_rule);
    fixture.Set_setting(QStringLiteral("fixed borrowing limit"), fixed_borrowing);
    fixture.Set_setting(QStringLiteral("request limit as to"), request_rule);
    fixture.Set_setting(QStringLiteral("fixed requisition limit"), fixed_requests);
}

// A subscriber whose expiry date is Null.
constexpr int NO_EXPIRY = 99999;

// Works through the program's shared subscriber recordset and so changes its index and current
// row. The ID must belong to a stored subscriber, because the result of the seek is not checked
// before the edit.
void Clear_expiry_date(const QString& id)
{
    rsSubscriber.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    rsSubscriber.Seek(QStringLiteral("="), id);
    rsSubscriber.Edit();
    // An empty QVariant stands for Null. The change reaches the table only with Update, and Edit
    // has to come before it.
    rsSubscriber[schema::subscribers::EXPIRY_DATE].SetValue(QVariant());
    rsSubscriber.Update();
}

// A desk window with the three boxes that the details procedure works on.
struct Desk {
    // Declared first because the boxes take it as their parent while they are being constructed.
    // The window owns them and deletes them, so Desk needs no destructor.
    QWidget window;
    QLineEdit* txtSubscriberID = new QLineEdit(&window);
    QPlainTextEdit* txtDetails = new QPlainTextEdit(&window);
    QLineEdit* txtBooks = new QLineEdit(&window);

    // The details procedure is handed only the window, so the boxes have to carry these object
    // names to be found.
    Desk()
    {
        txtSubscriberID->setObjectName(QStringLiteral("txtSubscriberID"));
        txtDetails->setObjectName(QStringLiteral("txtDetails"));
        txtBooks->setObjectName(QStringLiteral("txtBooks"));
        // Marks the box, so a test can tell whether the details were replaced or left alone.
        txtDetails->setPlainText(QStringLiteral("previous"));
    }
};

}  // namespace

class BorrowerStatusTest : public QObject {
    Q_OBJECT

private slots:
    void borrowingLimitFollowsTheRule_data();
    void borrowingLimitFollowsTheRule();
    void borrowingLimitOfAnUnknownSubscriberIsZero();
    void requestLimitFollowsTheRule_data();
    void requestLimitFollowsTheRule();
    void countsFindTheIdInAnyCaseAndCompareWithToday();
    void subscriptionIsCurrentUntilItsExpiryDate_data();
    void subscriptionIsCurrentUntilItsExpiryDate();
    void summaryHasSixExactLines_data();
    void summaryHasSixExactLines();
    void summaryOfAnUnknownSubscriberIsEmpty();
    void detailsBoxShowsTheSummary();
    void detailsShowTheLimitsReportsInOrder();
    void detailsOfAnUnknownIdKeepTheBox_data();
    void detailsOfAnUnknownIdKeepTheBox();
    void centsBecomeExactCurrency_data();
    void centsBecomeExactCurrency();
};

// The fixed and own limits differ in each row, so a rule that used the wrong one would show.
// Limits that subtract requests stop at zero and report the excess: a fixed limit of 1 with 3
// requests is -2, which gives limit 0 and "by  2 books". Exactly zero left, as in 2 less 2, is not
// reported.
void BorrowerStatusTest::borrowingLimitFollowsTheRule_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<int>("ownLimit");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message");   // empty: no box

    QTest::newRow("fixed") << "1" << "4" << 9 << 3 << 4 << "";
    QTest::newRow("membership") << "2" << "4" << 7 << 3 << 7 << "";
    QTest::newRow("fixed less requests") << "3" << "5" << 9 << 2 << 3 << "";
    QTest::newRow("fixed less requests, exactly none left") << "3" << "2" << 9 << 2 << 0 << "";
    QTest::newRow("fixed less requests, over by two") << "3" << "1" << 9 << 3 << 0
        << "The subscriber has exceded his/her borrowing limit by  2 books.";
    QTest::newRow("membership less requests") << "4" << "0" << 3 << 1 << 2 << "";
    QTest::newRow("membership less requests, over by one") << "4" << "9" << 1 << 2 << 0
        << "The subscriber has exceded his/her borrowing limit by  1 book.";
    // An unknown rule gives zero without a report, so it looks the same to the caller as a limit
    // that is just used up.
    QTest::newRow("unknown rule") << "5" << "4" << 7 << 0 << 0 << "";
    QTest::newRow("rule zero") << "0" << "4" << 7 << 0 << 0 << "";
}

void BorrowerStatusTest::borrowingLimitFollowsTheRule()
{
    QFETCH(QString, rule);
    QFETCH(QString, fixed);
    QFETCH(int, ownLimit);
    QFETCH(int, requests);
    QFETCH(int, limit);
    QFETCH(QString, message);
    testing::Circulation_fixture fixture;
    Set_rules(fixture, rule, fixed, QStringLiteral("1"), QStringLiteral("0"));
    fixture.Add_subscriber(ID, "Mr", "K", "Banda", Days_from_today(30), std::int16_t(ownLimit));

    // The number of requests is passed in and not counted from the table, so the test stores none.
    const Limit result = Get_borrowing_limit(QStringLiteral("00001abc"), std::int16_t(requests));

    QCOMPARE(result.value, limit);
    QCOMPARE(result.verdict, Exceeded_report(message));
    QVERIFY(fixture.Boxes().Shown().isEmpty());
    // The shared recordset is left on the subscriber found, with the ID index set. These two
    // checks hold the procedure to that side effect.
    QCOMPARE(rsSubscriber.Index(), QStringLiteral("SubscriberID index"));
    QCOMPARE(rsSubscriber[schema::subscribers::SUBSCRIBER_ID].Value().toString(), ID);
}

// The fixed rule needs nothing from the subscriber's row, and yet an unknown ID gives 0 and not
// the fixed 4: the subscriber is looked up whatever the rule.
void BorrowerStatusTest::borrowingLimitOfAnUnknownSubscriberIsZero()
{
    testing::Circulation_fixture fixture;
    Set_rules(fixture, "1", "4", "1", "0");
    fixture.Add_subscriber(ID);

    const Limit result = Get_borrowing_limit(QStringLiteral("00002ABC"), 0);

    QCOMPARE(result.value, 0);
    QCOMPARE(result.verdict, (ui::Verdict{"Unable to determine limit. Subscriber not found",
                                          ui::vbOKOnly | ui::vbExclamation, "Borrowing Limit"}));
    QVERIFY(fixture.Boxes().Shown().isEmpty());
    // The failed seek stays visible in the shared recordset after the call.
    QVERIFY(rsSubscriber.NoMatch());
}

// Unlike the borrowing limit, this one is not held at zero: 2 less 3 loans gives -1 and 0 less 3
// gives -3, each with a report of the excess. The wording changes from "book" to "books" above
// one.
void BorrowerStatusTest::requestLimitFollowsTheRule_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<int>("loans");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message");

    QTest::newRow("fixed") << "1" << "3" << 5 << 3 << "";
    QTest::newRow("fixed less borrowed") << "2" << "4" << 1 << 3 << "";
    // The negative limit is returned as it is.
    QTest::newRow("fixed less borrowed, over by one") << "2" << "2" << 3 << -1
        << "The subscriber has exceded his/her requisition limit by  1 book.";
    QTest::newRow("fixed less borrowed, over by three") << "2" << "0" << 3 << -3
        << "The subscriber has exceded his/her requisition limit by  3 books.";
    QTest::newRow("unknown rule") << "3" << "3" << 0 << 0 << "";
}

void BorrowerStatusTest::requestLimitFollowsTheRule()
{
    QFETCH(QString, rule);
    QFETCH(QString, fixed);
    QFETCH(int, loans);
    QFETCH(int, limit);
    QFETCH(QString, message);
    testing::Circulation_fixture fixture;
    // Borrowing settings are filled in only because Set_rules writes all four; the request limit
    // is what the rows vary.
    Set_rules(fixture, "1", "0", rule, fixed);

    // No subscriber is looked up: an ID nobody has gives the same answer.
    const Limit result = Get_request_limit(QStringLiteral("99999ZZZ"), std::int16_t(loans));

    QCOMPARE(result.value, limit);
    QCOMPARE(result.verdict, Exceeded_report(message));
    QVERIFY(fixture.Boxes().Shown().isEmpty());
}

// Three loans belong to the typed ID, one of them stored in yet another letter case, and the
// fourth to someone else. Of the three, due yesterday, today and tomorrow, only the first is
// overdue. The requests follow the same pattern, with two of the subscriber's own and one of those
// expired.
void BorrowerStatusTest::countsFindTheIdInAnyCaseAndCompareWithToday()
{
    testing::Circulation_fixture fixture;
    fixture.Add_subscriber(ID);
    fixture.Add_loan(1, ID, Days_from_today(-20), Days_from_today(-1));
    fixture.Add_loan(2, ID, Days_from_today(-20), Days_from_today(0));
    fixture.Add_loan(3, QStringLiteral("00001aBc"), Days_from_today(-20), Days_from_today(1));
    fixture.Add_loan(4, QStringLiteral("00002ABC"), Days_from_today(-20), Days_from_today(-5));
    fixture.Add_request(5, ID, Days_from_today(-9), Days_from_today(-1));
    fixture.Add_request(6, ID, Days_from_today(-9), Days_from_today(0));
    fixture.Add_request(7, QStringLiteral("00002ABC"), Days_from_today(-9), Days_from_today(-3));

    const QString typed = QStringLiteral("00001abc");
    QCOMPARE(Count_books_borrowed(typed), 3);
    // The scratch query keeps the statement last run, as its copy does.
    const QString statement = QStringLiteral("Parameters [subscriber IDnum] Text;Select count(*) as [number Borrowed]  "
                                             "From [books borrowed table] Where [subscriber id] = [Subscriber IDnum];");
    // Compared right after the first count, because another statement run through the scratch
    // query would replace it. The text must match to the letter, double spaces included.
    QCOMPARE(strLast_SQL, statement);
    QCOMPARE(dbMain.QueryDefs(schema::queries::QUERY_OBJ).SQL(), statement);
    QCOMPARE(Count_overdue_loans(typed), 1);   // due today is not overdue
    QCOMPARE(Count_books_requested(typed), 2);
    QCOMPARE(Count_expired_requests(typed), 1);   // expiring today has not expired
    QCOMPARE(Count_books_borrowed(QStringLiteral("00003ABC")), 0);
    QVERIFY(fixture.Boxes().Shown().isEmpty());
}

// The expiry date itself still counts as a valid day. An unknown subscriber is not current and
// gets a message of its own, while a missing expiry date counts as current without any message.
void BorrowerStatusTest::subscriptionIsCurrentUntilItsExpiryDate_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("expiresInDays");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("message");

    QTest::newRow("expires today") << "00001abc" << 0 << true << "";
    QTest::newRow("expires tomorrow") << ID << 1 << true << "";
    QTest::newRow("expired yesterday") << ID << -1 << false << "This subscription has expired";
    QTest::newRow("unknown subscriber") << "00009ABC" << 30 << false
        << "Unable to determine whether the subscription has expired or not.";
    QTest::newRow("no expiry date") << ID << NO_EXPIRY << true << "";
}

void BorrowerStatusTest::subscriptionIsCurrentUntilItsExpiryDate()
{
    QFETCH(QString, id);
    QFETCH(int, expiresInDays);
    QFETCH(bool, current);
    QFETCH(QString, message);
    testing::Circulation_fixture fixture;
    // The marker value is not a real number of days, so the subscriber is first stored with
    // today's date, which is then cleared.
    fixture.Add_subscriber(ID, "Mr", "K", "Banda", Days_from_today(expiresInDays == NO_EXPIRY ? 0 : expiresInDays));
    if (expiresInDays == NO_EXPIRY)
        Clear_expiry_date(ID);

    const ui::Ruling<bool> result = Subscription_is_current(id);

    QCOMPARE(result.value, current);
    if (message.isEmpty())
        QCOMPARE(result.verdict, std::nullopt);
    else
        QCOMPARE(result.verdict, (ui::Verdict{message, ui::vbOKOnly | ui::vbExclamation, "Subscription Expiry"}));
    QVERIFY(fixture.Boxes().Shown().isEmpty());
}

// The number after # counts overdue loans or expired requests. Can Borrow is the borrowing limit
// less the loans held, and Can Request the request limit less the requests held. In the last row
// the borrowing limit is 1 less 3, held at 0, and 3 loans make it -3; the request limit is 2 less
// 3, or -1, and 3 requests make it -4.
void BorrowerStatusTest::summaryHasSixExactLines_data()
{
    QTest::addColumn<QString>("borrowingRule");
    QTest::addColumn<QString>("fixedBorrowing");
    QTest::addColumn<QString>("requestRule");
    QTest::addColumn<QString>("fixedRequests");
    QTest::addColumn<QList<int>>("loansDueInDays");
    QTest::addColumn<QList<int>>("requestsExpiringInDays");
    QTest::addColumn<QStringList>("lines3to6");
    QTest::addColumn<QStringList>("reports");

    QTest::newRow("nothing held") << "1" << "4" << "1" << "2" << QList<int>{} << QList<int>{}
        << QStringList{"Borrowed\t\t0 (# 0 )", "Can Borrow\t4", "Requested\t0 (#  0 )", "Can Request\t2"}
        << QStringList();
    // The borrowing limit is 5 less 2 requests, or 3, and 3 loans leave 0. That is not over the
    // limit, so no report is expected. The loan due today is not counted as overdue.
    QTest::newRow("three loans, one overdue; two requests") << "3" << "5" << "1" << "4" << QList<int>{-3, 0, 7}
        << QList<int>{5, 10}
        << QStringList{"Borrowed\t\t3 (# 1 )", "Can Borrow\t0", "Requested\t2 (#  0 )", "Can Request\t2"}
        << QStringList();
    // An expired request still counts in full: the limit is 5 less 2, and one loan leaves 2. The #
    // figure tells of it but nothing is given back.
    QTest::newRow("fixed less requests, one loan") << "3" << "5" << "1" << "4" << QList<int>{7} << QList<int>{5, -1}
        << QStringList{"Borrowed\t\t1 (# 0 )", "Can Borrow\t2", "Requested\t2 (#  1 )", "Can Request\t2"}
        << QStringList();
    // Over both limits: the reports come with the summary, the borrowing limit's first, and the lines go negative.
    QTest::newRow("over both limits") << "3" << "1" << "2" << "2" << QList<int>{1, 2, 3} << QList<int>{1, 2, 3}
        << QStringList{"Borrowed\t\t3 (# 0 )", "Can Borrow\t-3", "Requested\t3 (#  0 )", "Can Request\t-4"}
        << QStringList{"The subscriber has exceded his/her borrowing limit by  2 books.",
                       "The subscriber has exceded his/her requisition limit by  1 book."};
}

void BorrowerStatusTest::summaryHasSixExactLines()
{
    QFETCH(QString, borrowingRule);
    QFETCH(QString, fixedBorrowing);
    QFETCH(QString, requestRule);
    QFETCH(QString, fixedRequests);
    QFETCH(QList<int>, loansDueInDays);
    QFETCH(QList<int>, requestsExpiringInDays);
    QFETCH(QStringList, lines3to6);
    QFETCH(QStringList, reports);
    testing::Circulation_fixture fixture;
    Set_rules(fixture, borrowingRule, fixedBorrowing, requestRule, fixedRequests);
    const QDateTime expiry = Days_from_today(40);
    fixture.Add_subscriber(ID, "Mrs", "AB", "Phiri", expiry);
    // One counter runs through loans and requests, so no book number is used twice.
    int book = 0;
    for (int days : loansDueInDays)
        fixture.Add_loan(++book, ID, Days_from_today(-10), Days_from_today(days));
    for (int days : requestsExpiringInDays)
        fixture.Add_request(++book, ID, Days_from_today(-10), Days_from_today(days));
    const Subscriber_summary summary = Build_subscriber_summary(QStringLiteral("00001abc"));

    // The date is written with the display format that the fixture loaded, so the expected text
    // follows that format instead of fixing one.
    const QStringList lines = QStringList{"Name\t\tMrs AB Phiri", "Expires\t\t" + vb::Format(expiry, strDate_format)}
                              + lines3to6;
    // Lines are parted by carriage return and line feed, with none after the last. The comparison
    // is exact, down to the differing spaces after # in the Borrowed and Requested lines.
    QCOMPARE(summary.text, lines.join("\r\n"));
    QStringList prompts;
    for (const ui::Verdict& verdict : summary.verdicts)
        prompts << verdict.prompt;
    QCOMPARE(prompts, reports);
    QVERIFY(fixture.Boxes().Shown().isEmpty());
}

// Get_borrowing_limit has a report for an unknown subscriber, but the summary does not pass one
// on: both its text and its list of verdicts are empty.
void BorrowerStatusTest::summaryOfAnUnknownSubscriberIsEmpty()
{
    testing::Circulation_fixture fixture;
    fixture.Add_subscriber(ID);
    const Subscriber_summary summary = Build_subscriber_summary(QStringLiteral("00002ABC"));

    QCOMPARE(summary.text, QString());
    QVERIFY(summary.verdicts.isEmpty());

    QVERIFY(fixture.Boxes().Shown().isEmpty());
}

void BorrowerStatusTest::detailsBoxShowsTheSummary()
{
    testing::Circulation_fixture fixture;
    fixture.Add_subscriber(ID);
    Desk desk;
    desk.txtSubscriberID->setText(QStringLiteral("00001abc"));
    // Created before the call so that it records each change of the pointer. The hourglass must be
    // followed by the default pointer, or the desk would be left looking busy.
    ui::testing::RecordedFeedback feedback;

    Show_subscriber_details(&desk.window, QStringLiteral("Borrow"));

    QCOMPARE(feedback.pointers, (QList<int>{ui::vbHourglass, ui::vbDefault}));

    // A plain text editor keeps its lines apart by line feeds alone.
    QCOMPARE(desk.txtDetails->toPlainText(), Build_subscriber_summary(ID).text.replace("\r\n", "\n"));
    // The window's own focus widget is asked because it is known even while the window is not
    // shown, when the application as a whole has none.
    QCOMPARE(desk.window.focusWidget(), desk.txtBooks);
    QVERIFY(fixture.Boxes().Shown().isEmpty());
}

// With a fixed limit of 1 and 2 requests the borrowing limit is 1 over, and with 0 and 1 loan so
// is the request limit. The boxes come in that order, and the details are still filled in: limit 0
// less 1 loan gives "Can Borrow" -1.
void BorrowerStatusTest::detailsShowTheLimitsReportsInOrder()
{
    testing::Circulation_fixture fixture;
    Set_rules(fixture, "3", "1", "2", "0");
    fixture.Add_subscriber(ID);
    fixture.Add_loan(1, ID, Days_from_today(-10), Days_from_today(5));
    fixture.Add_request(2, ID, Days_from_today(-10), Days_from_today(5));
    fixture.Add_request(3, ID, Days_from_today(-10), Days_from_today(5));
    Desk desk;
    desk.txtSubscriberID->setText(ID);

    Show_subscriber_details(&desk.window, QStringLiteral("Borrow"));

    QCOMPARE(Prompts(fixture.Boxes()),
             (QStringList{"The subscriber has exceded his/her borrowing limit by  1 book.",
                          "The subscriber has exceded his/her requisition limit by  1 book."}));
    QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Subscriber Details"));
    QCOMPARE(fixture.Boxes().Last().icon, ui::vbCritical);
    QVERIFY(desk.txtDetails->toPlainText().contains(QStringLiteral("Can Borrow\t-1")));
    QCOMPARE(desk.window.focusWidget(), desk.txtBooks);
}

// The title tells the two cases apart. For a well-formed ID that nobody has, it is the caption
// passed to the procedure, "Return" here; a malformed ID is reported under the ID check's own
// title.
void BorrowerStatusTest::detailsOfAnUnknownIdKeepTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    QTest::newRow("no such subscriber") << "00002ABC" << "Return" << "Invalid subscriber Id code.";
    // The ID check reports a malformed ID itself.
    QTest::newRow("malformed") << "0001" << "Subscriber ID Input Error"
                               << "The Subscriber ID code must be 8 characters long";
}

void BorrowerStatusTest::detailsOfAnUnknownIdKeepTheBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    testing::Circulation_fixture fixture;
    fixture.Add_subscriber(ID);
    Desk desk;
    desk.txtSubscriberID->setText(typed);
    // Focus is put elsewhere first, so the last check proves that the procedure moved it back to
    // the ID box.
    desk.txtBooks->setFocus();

    Show_subscriber_details(&desk.window, QStringLiteral("Return"));

    // Comparing the whole list also rules out a second box, such as "Invalid subscriber Id code."
    // following the report of a malformed ID.
    QCOMPARE(Prompts(fixture.Boxes()), QStringList{message});
    QCOMPARE(fixture.Boxes().Last().title, title);
    QCOMPARE(fixture.Boxes().Last().icon, ui::vbExclamation);
    QCOMPARE(desk.txtDetails->toPlainText(), QStringLiteral("previous"));
    QCOMPARE(desk.window.focusWidget(), desk.txtSubscriberID);
}

// Currency counts in ten-thousandths, so each cent is 100 units and 45 cents are 4500. The largest
// int gives 214748364700, which does not fit in 32 bits, so the multiplication has to be done in
// 64.
void BorrowerStatusTest::centsBecomeExactCurrency_data()
{
    QTest::addColumn<int>("cents");
    QTest::addColumn<qint64>("tenThousandths");

    QTest::newRow("0") << 0 << qint64(0);
    QTest::newRow("5") << 5 << qint64(500);
    QTest::newRow("7") << 7 << qint64(700);
    QTest::newRow("45") << 45 << qint64(4500);
    QTest::newRow("150") << 150 << qint64(15000);
    QTest::newRow("32767") << 32767 << qint64(3276700);
    QTest::newRow("largest running total") << 2147483647 << qint64(214748364700);
}

void BorrowerStatusTest::centsBecomeExactCurrency()
{
    QFETCH(int, cents);
    QFETCH(qint64, tenThousandths);
    // The raw units are compared, so no rounding or formatting can hide a difference.
    QCOMPARE(Cents_to_currency(cents).units, tenThousandths);
}

QTEST_MAIN(BorrowerStatusTest)
#include "tst_borrower_status.moc"
