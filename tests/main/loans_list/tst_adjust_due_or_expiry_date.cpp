/*
 * Checks the dialog that moves a loan's due date or a request's expiry date by a period or to a
 * named date. A test that presses OK first adds a row to the fixture and opens the dialog on it
 * with Show_for, usually picking an option with Choose_period or Choose_date in between. The
 * dialog answers through its Tag, Ok or Cancel, and through the global dtmAdjusted_date, which
 * init clears so that a valid date can only come from the test at hand. The dialog is a single
 * instance shared by the tests, and its option buttons keep their state while it is hidden.
 */
#include "main/loans_list/frmAdjust_due_or_expiry_date.h"

#include "Circulation_fixture.h"

#include "Display_formats.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace sheld;

namespace {

const QString SUBSCRIBER = QStringLiteral("00001ABC");
constexpr int BOOK = 1024;

QDateTime Day(int year, int month, int day) { return vb::DateSerial(year, month, day); }

// The start is the day borrowed or requested, and the end is the due or expiry date, whichever
// table the kind selects.
void Add_row(testing::Circulation_fixture& fixture, Loans_or_requests kind, int book, const QString& id,
             const QDateTime& start, const QDateTime& end)
{
    if (kind == Loans_or_requests::Loans)
        fixture.Add_loan(book, id, start, end);
    else
        fixture.Add_request(book, id, start, end);
}

}  // namespace

class AdjustDueOrExpiryDateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newDateCarriesAsTheCalendarDoes_data();
    void newDateCarriesAsTheCalendarDoes();
    void dateBeforeTheStartIsRefused_data();
    void dateBeforeTheStartIsRefused();
    void noOptionChosenIsRefused();
    void rowEndedElsewhereCancels_data();
    void rowEndedElsewhereCancels();
    void yearListSpansStartAndCurrentYear_data();
    void yearListSpansStartAndCurrentYear();
    void choiceSurvivesHidingButNotTheCloseBox();
    void escapeCancels();

private:
    // Shows the dialog for the row, as the list does, and waits until it is active.
    void Show_for(Loans_or_requests kind, const QDateTime& end, int start_year);
    void Choose_period(QRadioButton* option, int months, int days);
    void Choose_date(int year, int month, int day);

    // The one dialog of the run, held by reference: hiding it between tests does not reset it, and
    // a test that needs it fresh calls Unload.
    frmAdjust_due_or_expiry_date& dialog_ = frmAdjust_due_or_expiry_date::Instance();
    std::optional<testing::Circulation_fixture> fixture_;
};

void AdjustDueOrExpiryDateTest::init()
{
    fixture_.emplace();
    // Several tests check that no date was handed back, which would mean nothing with a date left
    // over from an earlier test.
    dtmAdjusted_date = QDateTime();
}

void AdjustDueOrExpiryDateTest::cleanup()
{
    // After a refusal the dialog is still open, so it is hidden here before the fixture's data
    // goes.
    dialog_.hide();
    fixture_.reset();
}

// Prepare comes first, as it gives the dialog its row, the present end date and the first year. A
// failing QVERIFY here returns from this helper alone: the test is marked as failed, but its next
// lines still run.
void AdjustDueOrExpiryDateTest::Show_for(Loans_or_requests kind, const QDateTime& end, int start_year)
{
    dialog_.Prepare({kind, BOOK, SUBSCRIBER}, end, start_year);
    dialog_.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog_));
}

// The lists come in pairs, index 0 beside Add and index 1 beside Subtract. They begin at 00, so
// the index equals the number chosen: index 15 of the days is 15 days.
void AdjustDueOrExpiryDateTest::Choose_period(QRadioButton* option, int months, int days)
{
    const int row = option == dialog_.optAdd ? 0 : 1;
    option->click();
    dialog_.cboMonths[row]->setCurrentIndex(months);
    dialog_.cboDays[row]->setCurrentIndex(days);
}

void AdjustDueOrExpiryDateTest::Choose_date(int year, int month, int day)
{
    dialog_.optSpecify_Date->click();
    // The year is found by its text because the list's first year differs from row to row. vb::Str
    // puts a blank in front of a positive number, and the list's entries have it too, as in "
    // 2026".
    dialog_.cboYear->setCurrentIndex(dialog_.cboYear->findText(vb::Str(year)));
    // Months and days begin at 1 but list indexes at 0: 31 April is month index 3 and day index
    // 30.
    dialog_.cboMonth->setCurrentIndex(month - 1);
    dialog_.cboDay->setCurrentIndex(day - 1);
}

// A day past the end of a month runs on into the next. 30 February 2026 is two days past the 28th,
// so 2 March; 31 January plus a month is 31 February, which gives 3 March in 2026 and 2 March in
// the leap year 2024. Backwards it is the same: 5 March less 10 days is 23 February.
void AdjustDueOrExpiryDateTest::newDateCarriesAsTheCalendarDoes_data()
{
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("option");  // Add, Subtract or Specify
    QTest::addColumn<QList<int>>("choice");  // months and days, or year, month and day
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("31 April is 1 May") << Day(2026, 4, 10) << "Specify" << QList<int>{2026, 4, 31} << Day(2026, 5, 1);
    QTest::newRow("30 February is in March") << Day(2026, 4, 10) << "Specify" << QList<int>{2026, 2, 30}
                                            << Day(2026, 3, 2);
    QTest::newRow("31 January + 1 month") << Day(2026, 1, 31) << "Add" << QList<int>{1, 0} << Day(2026, 3, 3);
    QTest::newRow("31 January + 1 month, leap year") << Day(2024, 1, 31) << "Add" << QList<int>{1, 0}
                                                     << Day(2024, 3, 2);
    QTest::newRow("nothing added") << Day(2026, 4, 10) << "Add" << QList<int>{0, 0} << Day(2026, 4, 10);
    QTest::newRow("days into the next year") << Day(2026, 12, 20) << "Add" << QList<int>{0, 15} << Day(2027, 1, 4);
    QTest::newRow("days back into February") << Day(2026, 3, 5) << "Subtract" << QList<int>{0, 10}
                                             << Day(2026, 2, 23);
    QTest::newRow("months back into the last year") << Day(2026, 1, 15) << "Subtract" << QList<int>{2, 0}
                                                    << Day(2025, 11, 15);
}

void AdjustDueOrExpiryDateTest::newDateCarriesAsTheCalendarDoes()
{
    QFETCH(QDateTime, end);
    QFETCH(QString, option);
    QFETCH(QList<int>, choice);
    QFETCH(QDateTime, expected);
    // The loan starts on 1 June 2023, before all the expected dates, so the check against the
    // start never gets in the way.
    Add_row(*fixture_, Loans_or_requests::Loans, BOOK, SUBSCRIBER, Day(2023, 6, 1), end);
    Show_for(Loans_or_requests::Loans, end, 2023);

    if (option == "Specify")
        Choose_date(choice[0], choice[1], choice[2]);
    else
        Choose_period(option == "Add" ? dialog_.optAdd : dialog_.optSubtract, choice[0], choice[1]);
    dialog_.cmdOK->click();

    // An accepted choice hides the dialog, sets the Tag and hands back the date, with no message
    // box.
    QCOMPARE(dialog_.Tag(), QString("Ok"));
    QVERIFY(dialog_.isHidden());
    QCOMPARE(dtmAdjusted_date, expected);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void AdjustDueOrExpiryDateTest::dateBeforeTheStartIsRefused_data()
{
    // The enum travels as an int in the table and is cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("days_back");
    QTest::addColumn<QString>("refusal");  // empty: accepted
    QTest::addColumn<QString>("title");

    const auto loans = static_cast<int>(Loans_or_requests::Loans);
    const auto requests = static_cast<int>(Loans_or_requests::Requests);
    // From 15 March, 14 days back is 1 March, the start itself, which is still allowed; 15 days
    // back is 28 February and is refused.
    QTest::newRow("loan, back to the day borrowed") << loans << 14 << QString() << QString();
    QTest::newRow("loan, a day before it") << loans << 15
        << "You cannot set the due date to a date before \r\nthe day on which the book was borrowed.\r\n"
           "The book was borrowed on \r\n%1"
        << "Adjust Due date";
    QTest::newRow("request, back to the day requested") << requests << 14 << QString() << QString();
    QTest::newRow("request, a day before it") << requests << 15
        << "You cannot set the requsition exipry date to a \r\ndate before the day on which the book was \r\n"
           "requested. The book was requested on \r\n%1"
        << "Adjust Expiry date";
}

// The row starts on 1 March at 15:00 and the earliest accepted date is 1 March with no time.
// Compared with its time of day, the start would be later than that date and the row of 14 days
// would be refused.
void AdjustDueOrExpiryDateTest::dateBeforeTheStartIsRefused()
{
    QFETCH(int, kind);
    QFETCH(int, days_back);
    QFETCH(QString, refusal);
    QFETCH(QString, title);
    const auto list = static_cast<Loans_or_requests>(kind);
    // A request made late in the day: only its date counts.
    Add_row(*fixture_, list, BOOK, SUBSCRIBER, Day(2026, 3, 1).addSecs(15 * 3600), Day(2026, 3, 15));
    Show_for(list, Day(2026, 3, 15), 2026);

    Choose_period(dialog_.optSubtract, 0, days_back);
    dialog_.cmdOK->click();

    if (refusal.isEmpty()) {
        QCOMPARE(dialog_.Tag(), QString("Ok"));
        QCOMPARE(dtmAdjusted_date, Day(2026, 3, 1));
        return;
    }
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    // %1 in the table's text is filled with the start date in the program's date format, without
    // the time.
    QCOMPARE(fixture_->Boxes().Last().prompt, refusal.arg(vb::Format(Day(2026, 3, 1), strDate_format)));
    QCOMPARE(fixture_->Boxes().Last().title, title);
    QCOMPARE(fixture_->Boxes().Last().icon, ui::vbExclamation);
    // The dialog stays open with its choice, and nothing is handed back.
    QVERIFY(dialog_.isVisible());
    QVERIFY(dialog_.optSubtract->isChecked());
    QVERIFY(!dtmAdjusted_date.isValid());
}

void AdjustDueOrExpiryDateTest::noOptionChosenIsRefused()
{
    // An option left checked by an earlier test outlives hiding, and OK would then accept it
    // instead of asking.
    dialog_.Unload();  // a first use in the run
    Add_row(*fixture_, Loans_or_requests::Loans, BOOK, SUBSCRIBER, Day(2026, 3, 1), Day(2026, 3, 15));
    Show_for(Loans_or_requests::Loans, Day(2026, 3, 15), 2026);

    dialog_.cmdOK->click();

    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Specify how you would like to adjust the date."));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Error"));
    QCOMPARE(fixture_->Boxes().Last().icon, ui::vbExclamation);
    // Like a date that is too early, a missing choice leaves the dialog open for another try.
    QVERIFY(dialog_.isVisible());
}

void AdjustDueOrExpiryDateTest::rowEndedElsewhereCancels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("loan") << static_cast<int>(Loans_or_requests::Loans) << "Unable to determine loan record.";
    QTest::newRow("request") << static_cast<int>(Loans_or_requests::Requests)
                             << "Unable to determine requisition record.";
}

// Another subscriber's row of the same book is not this row.
void AdjustDueOrExpiryDateTest::rowEndedElsewhereCancels()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    const auto list = static_cast<Loans_or_requests>(kind);
    // The same book with another subscriber: a search by book number alone would find this row and
    // wrongly accept the change.
    Add_row(*fixture_, list, BOOK, "00002ABC", Day(2026, 3, 1), Day(2026, 3, 15));
    Show_for(list, Day(2026, 3, 15), 2026);

    // Three days later would be a valid date, so the missing row is all that can stop it.
    Choose_period(dialog_.optAdd, 0, 3);
    dialog_.cmdOK->click();

    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt, message);
    QCOMPARE(fixture_->Boxes().Last().title, QString("System Error"));
    QCOMPARE(fixture_->Boxes().Last().icon, ui::vbCritical);
    // There is nothing left to adjust, so the dialog closes as cancelled, where a refused date
    // would keep it open.
    QCOMPARE(dialog_.Tag(), QString("Cancel"));
    QVERIFY(dialog_.isHidden());
    QVERIFY(!dtmAdjusted_date.isValid());
}

// The list runs from the earlier of the two years to five years past the later one: 2025 and 2026
// give 2025 to 2031, in whichever order they come.
void AdjustDueOrExpiryDateTest::yearListSpansStartAndCurrentYear_data()
{
    QTest::addColumn<int>("start_year");
    QTest::addColumn<int>("current_year");
    QTest::addColumn<QStringList>("years");
    QTest::newRow("due the year after the loan") << 2025 << 2026
        << QStringList{" 2025", " 2026", " 2027", " 2028", " 2029", " 2030", " 2031"};
    QTest::newRow("same year") << 2026 << 2026
        << QStringList{" 2026", " 2027", " 2028", " 2029", " 2030", " 2031"};
    // An expiry worked out from an overdue loan can fall before the year of the request.
    QTest::newRow("expiry the year before the request") << 2026 << 2025
        << QStringList{" 2025", " 2026", " 2027", " 2028", " 2029", " 2030", " 2031"};
}

void AdjustDueOrExpiryDateTest::yearListSpansStartAndCurrentYear()
{
    QFETCH(int, start_year);
    QFETCH(int, current_year);
    QFETCH(QStringList, years);

    // No row is added, because the lists are filled from the arguments and OK is never pressed.
    Show_for(Loans_or_requests::Requests, Day(current_year, 7, 9), start_year);

    QStringList shown;
    for (int i = 0; i < dialog_.cboYear->count(); ++i)
        shown << dialog_.cboYear->itemText(i);
    QCOMPARE(shown, years);
    // The date lists start on the present end date, 9 July, while the period lists start at 00, so
    // that an option chosen alone changes nothing.
    QCOMPARE(dialog_.cboYear->currentText(), vb::Str(current_year));
    QCOMPARE(dialog_.cboDay->currentText(), QString("09"));
    QCOMPARE(dialog_.cboMonth->currentText(), QString("July"));
    QCOMPARE(dialog_.cboMonths[0]->currentText(), QString("00"));
    QCOMPARE(dialog_.cboDays[1]->currentText(), QString("00"));
}

// Hiding after OK and closing by the window's close box differ: the first keeps the chosen option
// for the next row, the second clears it.
void AdjustDueOrExpiryDateTest::choiceSurvivesHidingButNotTheCloseBox()
{
    Add_row(*fixture_, Loans_or_requests::Loans, BOOK, SUBSCRIBER, Day(2026, 3, 1), Day(2026, 3, 15));
    Show_for(Loans_or_requests::Loans, Day(2026, 3, 15), 2026);
    Choose_period(dialog_.optSubtract, 0, 2);
    dialog_.cmdOK->click();
    QVERIFY(dialog_.isHidden());

    // Shown again for another row: the lists are rebuilt, the option stays.
    Show_for(Loans_or_requests::Loans, Day(2027, 5, 20), 2027);
    QVERIFY(dialog_.optSubtract->isChecked());
    QCOMPARE(dialog_.cboDays[1]->currentText(), QString("00"));
    QCOMPARE(dialog_.cboDay->currentText(), QString("20"));

    // Holds 13 March 2026 from the OK above, two days before the 15th; closing must leave it as it
    // is.
    const QDateTime before = dtmAdjusted_date;
    // Stands for the window's close box: it counts as Cancel, and the next showing has no option
    // chosen.
    dialog_.close();
    QCOMPARE(dialog_.Tag(), QString("Cancel"));
    QCOMPARE(dtmAdjusted_date, before);
    Show_for(Loans_or_requests::Loans, Day(2027, 5, 20), 2027);
    QVERIFY(!dialog_.optAdd->isChecked() && !dialog_.optSubtract->isChecked()
            && !dialog_.optSpecify_Date->isChecked());
}

// Escape needs no row in the tables, since cancelling hands back no date.
void AdjustDueOrExpiryDateTest::escapeCancels()
{
    Show_for(Loans_or_requests::Loans, Day(2026, 3, 15), 2026);
    QTest::keyClick(&dialog_, Qt::Key_Escape);
    QCOMPARE(dialog_.Tag(), QString("Cancel"));
    QVERIFY(dialog_.isHidden());
    QVERIFY(!dtmAdjusted_date.isValid());
}

QTEST_MAIN(AdjustDueOrExpiryDateTest)
#include "tst_adjust_due_or_expiry_date.moc"
