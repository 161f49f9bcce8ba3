// The viewer of terminated subscriptions: the empty table, browsing that wraps around with a beep, Sort, Locate
// and the report.
#include "Browse_move.h"
#include "Modal_driver.h"
#include "Statements_run.h"
#include "browsing/Record_deleted_meanwhile.h"
#include "Subscribers_fixture.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"
#include "main/frmReport.h"
#include "main/subscribers/Subscriber_reports.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_serial.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;
namespace terminated = sheld::schema::terminated_subscriptions;

namespace {

// Every date in these tests is a whole day: the value is made from a bare QDate, so no row differs
// from another by a time of day.
QDateTime Day(int year, int month, int day)
{
    return vb::MakeDateTime(QDate(year, month, day));
}

}  // namespace

// Each test opens the viewer itself, since what the table holds at the opening decides which
// controls are enabled. The viewer and these tests share the global recordset
// rsTerminated_subscriptions, so several tests check both the ID box and the recordset's current
// row: after a command the two must name the same subscriber.
class TerminatedSubscriptionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The viewers are locals of the tests, so they are gone by the time the fixture and its
    // databases are dropped here.
    void cleanup() { fixture_.reset(); }

    void emptyTableDisablesBrowsing();
    void browsingWrapsAroundWithABeep();
    void movesReadNoWholeTable_data();
    void movesReadNoWholeTable();
    void sortedByNameNextWrapsInThatOrder();
    void locateByDateOrReason_data();
    void locateByDateOrReason();
    void rowIsShownInItsFormats();
    void limitOfThreeDigitsIsShownWhole();
    void reportListsTheRow();
    void commandOnASubscriptionDeletedElsewhereShowsTheFirst_data();
    void commandOnASubscriptionDeletedElsewhereShowsTheFirst();
    void commandAfterADeletionElsewhere_data();
    void commandAfterADeletionElsewhere();
    void nameOfARowDeletedElsewhereLeavesTheFirstCurrent();

private:
    // 00001ABC Zulu (terminated 10 May 2002, "Moved away"), 00002ABC Abel (1 June 2002, "Deceased"), 00003ABC
    // Moyo (20 May 2002, "Request"); the viewer opened on them.
    std::unique_ptr<frmTerminated_subscriptions> Open_three();

    // Optional because one test object serves all the tests: init() and cleanup() build and drop
    // the fixture around each of them, so no row or recorded box passes from one test to the next.
    std::optional<testing::Subscribers_fixture> fixture_;
};

void TerminatedSubscriptionsTest::init()
{
    fixture_.emplace();
    // A global that the expected texts rest on: 10 May 2002 must read 10/05/2002, and the Locate
    // key 02/06/2002 must mean 2 June.
    strDate_format = QStringLiteral("dd/mm/yyyy");
}

// The first row takes its date and reason from the defaults of Add_terminated. The last digits of
// the IDs run 1, 2, 3 by ID, 2, 3, 1 by name, 1, 3, 2 by date and 2, 1, 3 by reason: no two orders
// agree, so a move along the wrong index shows up as a wrong ID.
std::unique_ptr<frmTerminated_subscriptions> TerminatedSubscriptionsTest::Open_three()
{
    fixture_->Add_terminated(QStringLiteral("00001ABC"), {{terminated::SURNAME, QStringLiteral("Zulu")}});
    fixture_->Add_terminated(QStringLiteral("00002ABC"), {{terminated::SURNAME, QStringLiteral("Abel")},
                                                          {terminated::DEREGISTERED, Day(2002, 6, 1)},
                                                          {terminated::REASON, QStringLiteral("Deceased")}});
    fixture_->Add_terminated(QStringLiteral("00003ABC"), {{terminated::SURNAME, QStringLiteral("Moyo")},
                                                          {terminated::DEREGISTERED, Day(2002, 5, 20)},
                                                          {terminated::REASON, QStringLiteral("Request")}});
    auto viewer = fixture_->Open_viewer();
    // Set again once the viewer is open, so that what the tests enter and draw from here on uses
    // this format, whatever the opening left in the global.
    strDate_format = QStringLiteral("dd/mm/yyyy");
    return viewer;
}

void TerminatedSubscriptionsTest::emptyTableDisablesBrowsing()
{
    auto viewer = fixture_->Open_viewer();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Terminated Subscriptions"));
    // Opening on an empty table tells the user once; a second box would mean that the check ran
    // twice.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt,
             QStringLiteral("There are no records of terminated subscriptions on this system."));
    QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Terminated Subscriptions Details"));
    for (QAction* item : {viewer->mnuGoto_first, viewer->mnuGoto_last, viewer->mnuSort, viewer->mnuLocate,
                          viewer->mnuReport})
        QVERIFY(!item->isEnabled());
    QVERIFY(!viewer->cmdNext->isEnabled());
    QVERIFY(!viewer->cmdPrevious->isEnabled());
    // Help and Close have to outlast the empty table, or the user could not leave the window by
    // its own button.
    QVERIFY(viewer->mnuHelp->isEnabled());
    QVERIFY(viewer->cmdClose->isEnabled());
    QVERIFY(viewer->txtSubscriberID->text().isEmpty());
}

void TerminatedSubscriptionsTest::browsingWrapsAroundWithABeep()
{
    auto viewer = Open_three();
    // Made after the opening, so that the two beeps counted at the end are those of the two
    // wrapping moves.
    ui::testing::RecordedFeedback feedback;
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    QVERIFY(!viewer->cmdPrevious->isEnabled());
    viewer->cmdNext->click();
    viewer->cmdNext->click();
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    QVERIFY(!viewer->cmdNext->isEnabled());
    // Next is disabled on the last row and click() does nothing on a disabled button, so the
    // handler is called directly to reach the wrap from 00003ABC to 00001ABC.
    viewer->cmdNext_Click();
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    // The same the other way: from the first row Previous goes round to the last, with the second
    // beep.
    viewer->cmdPrevious_Click();
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    QCOMPARE(feedback.beeps, 2);
}

void TerminatedSubscriptionsTest::movesReadNoWholeTable_data()
{
    using testing::Browse_move;
    // The viewer opens on 00001ABC. From there Next gives 00002ABC, Previous has to wrap to
    // 00003ABC, and first stays where it is.
    QTest::addColumn<Browse_move>("move");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Next") << Browse_move::Next << QStringLiteral("00002ABC");
    QTest::newRow("Previous, wrapping") << Browse_move::Previous << QStringLiteral("00003ABC");
    QTest::newRow("last") << Browse_move::Last << QStringLiteral("00003ABC");
    QTest::newRow("first") << Browse_move::First << QStringLiteral("00001ABC");
}

// A move costs the same at any size of the table: no statement of it counts the terminated subscriptions.
void TerminatedSubscriptionsTest::movesReadNoWholeTable()
{
    QFETCH(testing::Browse_move, move);
    auto viewer = Open_three();
    // Recording starts once the viewer is open, so what the opening runs is not held against the
    // move.
    const testing::Statements_run statements;
    testing::Make_move(*viewer, move);
    // The message lists the counting statements one to a line, so a failure names the statement
    // that has to go.
    QVERIFY2(statements.Counting().isEmpty(), qPrintable(statements.Counting().join(QLatin1Char('\n'))));
    QTEST(viewer->txtSubscriberID->text(), "shown");
}

void TerminatedSubscriptionsTest::sortedByNameNextWrapsInThatOrder()
{
    auto viewer = Open_three();
    viewer->mnuGoto_last->trigger();  // 00003ABC Moyo: last by ID, not by name
    // The driver has to exist before the menu item is triggered: the dialog is modal, so trigger()
    // returns only after the lambda has pressed OK inside it.
    testing::Modal_driver sort(QStringLiteral("frmSort"), [](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        QCOMPARE(dialog.txtTable->text(), QStringLiteral("Terminated subscriptions"));
        QCOMPARE(dialog.cboSort_as_to->count(), 6);
        dialog.cboSort_as_to->setCurrentText(terminated::NAME_INDEX);
        dialog.cmdOK->click();
    });
    viewer->mnuSort->trigger();
    QVERIFY(!viewer->cmdNext->isEnabled());  // not redrawn after the sort
    // Called directly because the button is still disabled from the last row by ID. The sort kept
    // Moyo current, and by name the order is Abel, Moyo, Zulu, so one step forward is Zulu and
    // needs no wrap.
    viewer->cmdNext_Click();
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00001ABC"));  // Zulu follows Moyo
    // Recording begins only now, so the single beep belongs to the step from Zulu round to Abel.
    ui::testing::RecordedFeedback feedback;
    viewer->cmdNext_Click();
    QCOMPARE(feedback.beeps, 1);
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00002ABC"));  // round to Abel
}

void TerminatedSubscriptionsTest::locateByDateOrReason_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    // The dates are 10 May, 20 May and 1 June 2002. None equals 15 May, so the first one after it,
    // 20 May, is the match.
    QTest::newRow("terminated on or after") << terminated::DEREGISTERED_ON_INDEX << "15/05/2002" << "00003ABC";
    // "mov" finds "Moved away": the beginning of the reason is enough and its case does not
    // matter.
    QTest::newRow("a reason's first letters") << terminated::REASON_INDEX << "mov" << "00001ABC";
    // The latest termination is 1 June, so nothing lies on or after 2 June. An empty "shown"
    // stands for no match.
    QTest::newRow("after every termination") << terminated::DEREGISTERED_ON_INDEX << "02/06/2002" << "";
}

void TerminatedSubscriptionsTest::locateByDateOrReason()
{
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    auto viewer = Open_three();
    {
        // The inner block ends this driver before the one for frmLocate is made, so only one
        // driver is waiting at a time.
        testing::Modal_driver sort(QStringLiteral("frmSort"), [&](QWidget& window) {
            auto& dialog = static_cast<frmSort&>(window);
            dialog.cboSort_as_to->setCurrentText(index);
            dialog.cmdOK->click();
        });
        viewer->mnuSort->trigger();
    }
    // Start from the first row of the chosen order: 00001ABC by date, 00002ABC ("Deceased") by
    // reason. Neither is the row its Locate should find, so a Locate that does nothing fails the
    // test.
    viewer->mnuGoto_first->trigger();
    const QString first = viewer->txtSubscriberID->text();
    testing::Modal_driver locate(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        QCOMPARE(dialog.txtTable->text(), QStringLiteral("Terminated subscribers"));
        dialog.txtLocate->setText(key);
        dialog.cmdOK->click();
    });
    viewer->mnuLocate->trigger();
    if (shown.isEmpty()) {
        QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("Match not found."));
        QCOMPARE(viewer->txtSubscriberID->text(), first);
        // A failed Locate must put the recordset back too, not just leave the text alone;
        // otherwise the next command would act on a row the user does not see.
        QCOMPARE(rsTerminated_subscriptions[terminated::SUBSCRIBER_ID].Value().toString(), first);
    } else {
        QVERIFY(fixture_->Boxes().Shown().isEmpty());
        QCOMPARE(viewer->txtSubscriberID->text(), shown);
    }
}

void TerminatedSubscriptionsTest::rowIsShownInItsFormats()
{
    // The fee is held in hundredths, so 32767 reads $ 327.67; it is also the largest value of a
    // signed 16-bit number. A loan period of all zeros is still written out as 00M00D, not left
    // blank.
    fixture_->Add_terminated(QStringLiteral("00001ABC"),
                             {{terminated::BORROWING_FEE, 32767}, {terminated::LOAN_PERIOD, QStringLiteral("0000")}});
    auto viewer = fixture_->Open_viewer();
    QCOMPARE(viewer->txtBorrowing_fee->text(), QStringLiteral("$ 327.67"));
    QCOMPARE(viewer->txtLoan_duration->text(), QStringLiteral("00M00D"));
    QCOMPARE(viewer->txtReason->text(), QStringLiteral("Moved away"));
    QCOMPARE(viewer->txtTermination_remark->text(), QStringLiteral("(none)"));
    QCOMPARE(viewer->txtName->text(), QStringLiteral("Mr KM Banda"));
    // In the window the address lines are parted by a plain line feed; in the report below they
    // are parted by CR LF and tabs.
    QCOMPARE(viewer->txtHome_address->toPlainText(), QStringLiteral("12 Acacia Road\nKabulonga\nLusaka"));
}

void TerminatedSubscriptionsTest::limitOfThreeDigitsIsShownWhole()
{
    // 100 is the smallest limit with a third digit, so a text cut to two would show here.
    fixture_->Add_terminated(QStringLiteral("00001ABC"), {{terminated::BORROWING_LIMIT, 100}});
    auto viewer = fixture_->Open_viewer();
    QCOMPARE(viewer->txtBorrowing_limit->text(), QStringLiteral("100"));
}

void TerminatedSubscriptionsTest::reportListsTheRow()
{
    auto viewer = Open_three();
    // Added after the viewer is open, so the report passes only if it reads the loans when it is
    // asked for.
    fixture_->Add_loan(101, QStringLiteral("00001ABC"), Day(2002, 1, 10), Day(2002, 1, 24));
    QString report;
    // The text is copied out while the window is up, and Unload then closes it. Without that the
    // modal window would stay and trigger() below would not return.
    testing::Modal_driver driver(QStringLiteral("frmReport"), [&](QWidget& window) {
        report = static_cast<frmReport&>(window).Report_text();
        static_cast<ui::Form&>(window).Unload();
    });
    viewer->mnuReport->trigger();
    // The layout counts to the last character: tabs, the blanks that pad the date column, and CR
    // LF line ends. Book 101 is filled up to ten digits in groups, 0 000 000 101.
    const QString expected = QStringLiteral(
        "Subscriber ID \t00001ABC\r\n"
        "National ID\tNAT-00001ABC\r\n"
        "Name \t\tMr KM Zulu\r\n"
        "Registered on\t01/03/2001\r\n"
        "Expired on\t01/03/2002\r\n"
        "Deregistered on\t10/05/2002\r\n"
        "Reason\t\tMoved away\r\n"
        "Canc. remark\t(none)\r\n"
        "\r\n"
        "Borrowing fee\t$ 1.50\r\n"
        "Borrowing limit\t5\r\n"
        "Loan period \t01 Months 15 Days \r\n"
        "Remark\t\tStaff\r\n"
        "\r\n"
        "Home Address\t12 Acacia Road\r\n"
        "\t\tKabulonga\r\n"
        "\t\tLusaka\r\n"
        "\r\n"
        "Home phone No.\t# 260-1-123\r\n"
        "\r\n"
        "Contact Address\tPO Box 7\r\n"
        "\r\n"
        "Contact phone No.\t# 260-1-456\r\n"
        "\r\n"
        "\r\n"
        "BOOKS BORROWED DETAILS\r\n"
        "\r\n"
        "Book Number \tDate borrowed              \tDate due\r\n"
        "\r\n"
        "0 000 000 101\t10/01/2002                 \t24/01/2002\r\n"
        "\r\n");
    QCOMPARE(report, expected);
    // The report works beside the open viewer, so it must leave the shared recordset on the ID
    // index and on the row the viewer shows.
    QCOMPARE(rsTerminated_subscriptions.Index(), terminated::SUBSCRIBER_ID_INDEX);
    QCOMPARE(rsTerminated_subscriptions[terminated::SUBSCRIBER_ID].Value().toString(), QStringLiteral("00001ABC"));
}

void TerminatedSubscriptionsTest::commandOnASubscriptionDeletedElsewhereShowsTheFirst_data()
{
    testing::Add_browser_command_rows();
}

void TerminatedSubscriptionsTest::commandOnASubscriptionDeletedElsewhereShowsTheFirst()
{
    QFETCH(int, command);
    auto viewer = Open_three();
    // Standing on the last row keeps the deleted record apart from the first one, which is what
    // the viewer should fall back to.
    viewer->mnuGoto_last->trigger();
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    // The deletion is handed over as a callback, so that the helper can run it in the course of
    // the command and not before it.
    QVERIFY(testing::Run_while_record_is_deleted(*viewer, command, [] {
        dbMain.Execute(
            QStringLiteral("DELETE FROM [terminated subscriptions table] WHERE [Subscriber ID] = '00003ABC'"));
    }));
    QCOMPARE(testing::Error_boxes(fixture_->Boxes()), 0);
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    QCOMPARE(rsTerminated_subscriptions[terminated::SUBSCRIBER_ID].Value().toString(), QStringLiteral("00001ABC"));
}

void TerminatedSubscriptionsTest::commandAfterADeletionElsewhere_data()
{
    testing::Add_command_after_deletion_rows();
}

void TerminatedSubscriptionsTest::commandAfterADeletionElsewhere()
{
    auto viewer = Open_three();
    // The middle row is the one deleted, which leaves a row on either side to move to. The last
    // text is the prompt of the empty table.
    testing::Play_command_after_deletion(
        {*viewer, viewer->txtSubscriberID, {"00001ABC", "00002ABC", "00003ABC"},
         QStringLiteral("terminated subscriptions table"), QStringLiteral("[Subscriber ID] = '00002ABC'"),
         QStringLiteral("There are no records of terminated subscriptions on this system.")},
        fixture_->Files().main_database, fixture_->Boxes());
}

void TerminatedSubscriptionsTest::nameOfARowDeletedElsewhereLeavesTheFirstCurrent()
{
    auto viewer = Open_three();
    viewer->mnuGoto_last->trigger();
    // The deletion goes by the database's path and not through dbMain, so the viewer's recordset
    // still stands on a row that no longer exists.
    testing::Run_at_another_station(
        fixture_->Files().main_database,
        QStringLiteral("DELETE FROM [terminated subscriptions table] WHERE [Subscriber ID] = '00003ABC'"));
    // The lookup has to answer with a text for the missing ID and, as the checks below demand,
    // leave the shared recordset on a row that exists: the first by ID.
    QCOMPARE(Get_terminated_subscriber_name(QStringLiteral("00003ABC")), QStringLiteral("(Not Found)"));
    QCOMPARE(rsTerminated_subscriptions.Index(), terminated::SUBSCRIBER_ID_INDEX);
    QCOMPARE(rsTerminated_subscriptions[terminated::SUBSCRIBER_ID].Value().toString(), QStringLiteral("00001ABC"));
}

QTEST_MAIN(TerminatedSubscriptionsTest)
#include "tst_terminated_subscriptions.moc"
