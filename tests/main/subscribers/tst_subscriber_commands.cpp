// The subscriber record form's commands on the record shown: the loans and requests lists, Sort, Locate and the
// report.
#include "Modal_driver.h"
#include "browsing/Record_deleted_meanwhile.h"
#include "Subscribers_fixture.h"

#include "Display_formats.h"
#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"
#include "main/deregistration/frmDeregister_book_or_subscriber.h"
#include "main/frmReport.h"
#include "main/loans_list/frmBooks_borrowed_or_requested.h"
#include "main/browsing/Link_label.h"

#include "platform/ui/message_box.h"
#include "platform/vb/date_serial.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;
using namespace sheld::schema::subscribers;

namespace {

const QString LIST = QStringLiteral("frmBooks_borrowed_or_requested");

QDateTime Day(int year, int month, int day)
{
    return vb::MakeDateTime(QDate(year, month, day));
}

// Picks the index in the sort dialog and presses Ok.
testing::Modal_driver Sort_by(const QString& index)
{
    // The index is captured by value because the handler runs after this function has returned.
    // The caller keeps the driver in a named variable until the Sort command has run.
    return testing::Modal_driver(QStringLiteral("frmSort"), [index](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        dialog.cboSort_as_to->setCurrentText(index);
        dialog.cmdOK->click();
    });
}

}  // namespace

// Every test, and every data row of one, runs on a new fixture from init. A test's form is a local
// variable, so it is destroyed when the test function returns, before cleanup takes the fixture
// away.
class SubscriberCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture_.reset(); }

    void listIsDressedForItsMode_data();
    void listIsDressedForItsMode();
    void listWithoutRowsShowsNothing();
    void subscriberGoneDuringTheListShowsTheFirst();
    void listReturnsToTheUsersOrder();
    void sortKeepsTheSubscriberAndChangesTheOrder();
    void locateFindsTheFirstAtOrAfterTheKey_data();
    void locateFindsTheFirstAtOrAfterTheKey();
    void reportListsTheRecordWithItsLoansAndRequests();
    void reportWithoutLoansEndsWithTwoEmptyLines();
    void commandOnASubscriberDeletedElsewhereShowsTheFirst_data();
    void commandOnASubscriberDeletedElsewhereShowsTheFirst();
    void commandAfterADeletionElsewhere_data();
    void commandAfterADeletionElsewhere();
    void terminationIsRefusedWhileLoansOrRequestsStand_data();
    void terminationIsRefusedWhileLoansOrRequestsStand();
    void terminationMovesTheRecordAndShowsTheNext();
    void terminatingTheOnlySubscriberEmptiesTheRegister();

private:
    // Opens the form on 00001ABC (Zulu, registered 1 March 2001), 00002ABC (Abel, 20 March 2001) and 00003ABC
    // (Moyo, 10 April 2001).
    std::unique_ptr<frmSubscribers> Open_three();

    // Filled just between init and cleanup. Qt Test calls the _data functions before init, so they
    // must not touch it.
    std::optional<testing::Subscribers_fixture> fixture_;
};

void SubscriberCommandsTest::init()
{
    fixture_.emplace();
    // The format is a global shared with the program. Fixing it day first gives the dates typed
    // and expected in these tests one meaning: 02/01/2003 is 2 January.
    strDate_format = QStringLiteral("dd/mm/yyyy");
}

std::unique_ptr<frmSubscribers> SubscriberCommandsTest::Open_three()
{
    // The three are chosen so that the orders differ. By ID they run 00001ABC, 00002ABC, 00003ABC;
    // by name Abel (2), Moyo (3), Zulu (1). By expiry 00001ABC and 00003ABC tie on 1 March 2002
    // and 00002ABC comes last, on 1 January 2003. Changing a name or date here changes what the
    // sort, locate and termination tests expect.
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"),
                                  {{SURNAME, QStringLiteral("Zulu")}, {REGISTERED_ON, Day(2001, 3, 1)}});
    fixture_->Add_full_subscriber(QStringLiteral("00002ABC"), {{SURNAME, QStringLiteral("Abel")},
                                                               {REGISTERED_ON, Day(2001, 3, 20)},
                                                               {EXPIRY_DATE, Day(2003, 1, 1)}});
    fixture_->Add_full_subscriber(QStringLiteral("00003ABC"),
                                  {{SURNAME, QStringLiteral("Moyo")}, {REGISTERED_ON, Day(2001, 4, 10)}});
    auto form = fixture_->Open_form();
    // Set once more after the form has opened, so the tests go on with day-first dates whatever
    // opening left in the shared format.
    strDate_format = QStringLiteral("dd/mm/yyyy");
    return form;
}

void SubscriberCommandsTest::listIsDressedForItsMode_data()
{
    QTest::addColumn<bool>("loans");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("right_heading");
    // The two captions differ in more than one word: the one for loans goes on with the
    // subscriber's title, initials and surname, the one for requests ends at the ID.
    QTest::newRow("loans") << true << "Borrowed" << "Books Borrowed : ID 00002ABC - Mr KM Abel" << "Due on";
    QTest::newRow("requests") << false << "Requested" << "Books Requested : ID 00002ABC" << "Expires";
}

void SubscriberCommandsTest::listIsDressedForItsMode()
{
    QFETCH(bool, loans);
    auto form = Open_three();
    // Both rows are added while 00001ABC is shown, so the move to 00002ABC is what enables the two
    // labels. The request holds the ID in lower case, and its label must be enabled all the same.
    fixture_->Add_loan(101, QStringLiteral("00002ABC"), Day(2002, 1, 10), Day(2002, 1, 24));
    fixture_->Add_request(205, QStringLiteral("00002abc"), Day(2002, 1, 12), Day(2002, 2, 12));
    form->cmdNext->click();
    QVERIFY(form->lblBooks_borrowed->isEnabled());
    QVERIFY(form->lblBooks_requested->isEnabled());

    QString tag, caption, left, right;
    // The values are copied out while the list is open and compared after it has gone. The handler
    // has to unload the list, since the click returns to the test when the modal window closes.
    testing::Modal_driver driver(LIST, [&](QWidget& window) {
        auto& list = static_cast<frmBooks_borrowed_or_requested&>(window);
        tag = list.Tag();
        caption = list.windowTitle();
        left = list.Label1->text();
        right = list.Label2->text();
        list.Unload();
    });
    QTest::mouseClick(loans ? form->lblBooks_borrowed : form->lblBooks_requested, Qt::LeftButton);
    QCOMPARE(driver.shown, 1);
    // QTEST compares with the column of that name in the current data row, so both modes share
    // these checks.
    QTEST(tag, "tag");
    QTEST(caption, "caption");
    QCOMPARE(left, QStringLiteral("Book number"));
    QTEST(right, "right_heading");
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00002ABC"));
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void SubscriberCommandsTest::listWithoutRowsShowsNothing()
{
    auto form = Open_three();
    fixture_->Add_loan(101, QStringLiteral("00001ABC"), Day(2002, 1, 10), Day(2002, 1, 24));
    // The loan was added after the record was displayed. Going to the first record displays it
    // again, which enables the label.
    form->mnuGoto_first->trigger();
    QVERIFY(form->lblBooks_borrowed->isEnabled());
    // The loan ends at another station between the display and the click.
    dbMain.Execute(QStringLiteral("DELETE FROM [Books borrowed table]"));
    // No list is expected. The handler is there so that a list that did open would be closed and
    // counted, instead of holding up the test.
    testing::Modal_driver driver(LIST, [](QWidget& window) { static_cast<ui::Form&>(window).Unload(); });
    QTest::mouseClick(form->lblBooks_borrowed, Qt::LeftButton);
    QCOMPARE(driver.shown, 0);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

// Deletes the subscriber while the modal list is open. When the list closes, the form cannot find
// its record again, so it reports that once and falls back to the first subscriber.
void SubscriberCommandsTest::subscriberGoneDuringTheListShowsTheFirst()
{
    auto form = Open_three();
    fixture_->Add_loan(101, QStringLiteral("00003ABC"), Day(2002, 1, 10), Day(2002, 1, 24));
    // Starting from the last record makes the fall back to the first one visible, as the ID shown
    // must change from 00003ABC to 00001ABC.
    form->mnuGoto_last->trigger();
    testing::Modal_driver driver(LIST, [](QWidget& window) {
        dbMain.Execute(QStringLiteral("DELETE FROM [Subscriber table] WHERE [Subscriber ID] = '00003ABC'"));
        static_cast<ui::Form&>(window).Unload();
    });
    QTest::mouseClick(form->lblBooks_borrowed, Qt::LeftButton);
    QCOMPARE(driver.shown, 1);
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt,
             QStringLiteral("The library record for the currently displayed record could not be located."));
    QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Error"));
    QCOMPARE(fixture_->Boxes().Last().icon, ui::vbCritical);
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
}

// Opening the list must not leave the register in another order. The step after it proves this:
// from Moyo, 00003ABC, the name order leads on to Zulu, 00001ABC, while in ID order 00003ABC is
// the last.
void SubscriberCommandsTest::listReturnsToTheUsersOrder()
{
    auto form = Open_three();
    fixture_->Add_request(205, QStringLiteral("00003ABC"), Day(2002, 1, 12), Day(2002, 2, 12));
    {
        // The inner block ends this driver before the one for the list is created, so each handler
        // lives just as long as the command it serves.
        testing::Modal_driver sort = Sort_by(NAME_INDEX);
        form->mnuSort->trigger();
    }
    form->mnuGoto_first->trigger();  // Abel
    form->cmdNext->click();          // Moyo
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    testing::Modal_driver driver(LIST, [](QWidget& window) { static_cast<ui::Form&>(window).Unload(); });
    QTest::mouseClick(form->lblBooks_requested, Qt::LeftButton);
    QCOMPARE(driver.shown, 1);
    // The recordset's index and the global that remembers the user's choice are checked
    // separately, as they are two values that must agree.
    QCOMPARE(rsSubscriber.Index(), NAME_INDEX);
    QCOMPARE(strCurrent_index, NAME_INDEX);
    form->cmdNext->click();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));  // Zulu
}

void SubscriberCommandsTest::sortKeepsTheSubscriberAndChangesTheOrder()
{
    auto form = Open_three();
    form->cmdNext->click();  // 00002ABC, Abel
    {
        QString preselected;
        // First the dialog is cancelled: it has to come up with the order in use already selected,
        // and leave that order unchanged.
        testing::Modal_driver cancel(QStringLiteral("frmSort"), [&](QWidget& window) {
            auto& dialog = static_cast<frmSort&>(window);
            preselected = dialog.cboSort_as_to->currentText();
            QCOMPARE(dialog.txtTable->text(), QStringLiteral("Subscribers"));
            QCOMPARE(dialog.cboSort_as_to->count(), 4);
            dialog.cmdCancel->click();
        });
        form->mnuSort->trigger();
        QCOMPARE(preselected, SUBSCRIBER_ID_INDEX);
    }
    QCOMPARE(rsSubscriber.Index(), SUBSCRIBER_ID_INDEX);
    {
        testing::Modal_driver sort = Sort_by(NAME_INDEX);
        form->mnuSort->trigger();
    }
    QCOMPARE(rsSubscriber.Index(), NAME_INDEX);
    // A new index alone is not enough. The recordset has to stand on the subscriber that was shown
    // before the sort, or the next move would start from another record.
    QCOMPARE(rsSubscriber[SUBSCRIBER_ID].Value().toString(), QStringLiteral("00002ABC"));
    form->cmdNext->click();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));  // Moyo follows Abel
}

// Each row gives an index, a key to type and the subscriber expected. A match is the first record
// at or after the key in that order, so a key need not be complete: "00002" sorts just before
// "00002ABC" and finds it.
void SubscriberCommandsTest::locateFindsTheFirstAtOrAfterTheKey_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("not_found");
    QTest::newRow("part of an ID") << SUBSCRIBER_ID_INDEX << "00002" << "00002ABC" << false;
    QTest::newRow("ID in another case") << SUBSCRIBER_ID_INDEX << "00003abc" << "00003ABC" << false;
    QTest::newRow("a surname's first letters") << NAME_INDEX << "mo" << "00003ABC" << false;
    // No one registered on 15 March. 00001ABC, on 1 March, lies before the key, so the first at or
    // after it is 00002ABC, on 20 March.
    QTest::newRow("registered on or after") << REGISTERED_ON_INDEX << "15/03/2001" << "00002ABC" << false;
    QTest::newRow("expiring on a day") << EXPIRES_ON_INDEX << "01/01/2003" << "00002ABC" << false;
    // The latest expiry is 1 January 2003, so one day later nothing is left to find, and the form
    // stays on the first record in expiry order.
    QTest::newRow("after every expiry") << EXPIRES_ON_INDEX << "02/01/2003" << "00001ABC" << true;
    QTest::newRow("after the last ID") << SUBSCRIBER_ID_INDEX << "Z" << "00001ABC" << true;
    QTest::newRow("an empty key") << SUBSCRIBER_ID_INDEX << "" << "00001ABC" << false;
}

void SubscriberCommandsTest::locateFindsTheFirstAtOrAfterTheKey()
{
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(bool, not_found);
    auto form = Open_three();
    {
        testing::Modal_driver sort = Sort_by(index);
        form->mnuSort->trigger();
    }
    // Sorting keeps the subscriber shown, which need not be the first in the new order: by name
    // 00001ABC is the last. Going to the first gives each search the same start and a known record
    // to compare with after a failed one.
    form->mnuGoto_first->trigger();
    const QString first = form->txtSubscriberID->text();
    QString sorted_as;
    testing::Modal_driver locate(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        sorted_as = dialog.txtSorted_as_to->text();
        dialog.txtLocate->setText(key);
        dialog.cmdOK->click();
    });
    form->mnuLocate->trigger();
    // The dialog must name the order in use, as that decides whether the key is read as an ID, a
    // name or a date.
    QCOMPARE(sorted_as, index);
    if (not_found) {
        QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("Match not found."));
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Locate"));
        QCOMPARE(form->txtSubscriberID->text(), first);
        // The recordset is checked as well as the box: after a search that found nothing it has to
        // be put back on the record displayed, or later commands would work on the wrong place.
        QCOMPARE(rsSubscriber[SUBSCRIBER_ID].Value().toString(), first);
        return;
    }
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    // For an empty key the record shown is not compared; the test checks just that no message came
    // and that the order was kept.
    if (!key.isEmpty())
        QTEST(form->txtSubscriberID->text(), "shown");
    QCOMPARE(rsSubscriber.Index(), index);
}

// Compares the whole report text, tabs and line ends included, then checks that writing it moved
// neither the order nor the current subscriber.
void SubscriberCommandsTest::reportListsTheRecordWithItsLoansAndRequests()
{
    auto form = Open_three();
    fixture_->Add_loan(101, QStringLiteral("00001ABC"), Day(2002, 1, 10), Day(2002, 1, 24));
    fixture_->Add_request(205, QStringLiteral("00001ABC"), Day(2002, 1, 12), Day(2002, 2, 12));
    {
        // An order other than by ID, so that a report which changed the index and did not restore
        // it would be noticed below.
        testing::Modal_driver sort = Sort_by(EXPIRES_ON_INDEX);
        form->mnuSort->trigger();
    }
    QString report;
    testing::Modal_driver driver(QStringLiteral("frmReport"), [&](QWidget& window) {
        auto& shown = static_cast<frmReport&>(window);
        report = shown.Report_text();
        shown.Unload();
    });
    form->mnuReport->trigger();
    // Stored values appear formatted: the fee 150 as $ 1.50, the period 0115 as 01 Months 15 Days,
    // book 101 filled up to ten digits as 0 000 000 101. Every address line after the first is
    // indented by two tabs to stand under it.
    const QString expected = QStringLiteral(
        "Subscriber ID \t00001ABC\r\n"
        "Name \t\tMr KM Zulu\r\n"
        "National ID\tNAT-00001ABC\r\n"
        "Registered on\t01/03/2001\r\n"
        "Expires on\t01/03/2002\r\n"
        "Borrowing fee\t$ 1.50\r\n"
        "Borrowing limit\t5\r\n"
        "Loan period \t01 Months 15 Days \r\n"
        "Remark\t\tStaff\r\n"
        "\r\n"
        "Home Address\t12 Acacia Road\r\n"
        "\t\tKabulonga\r\n"
        "\t\tLusaka\r\n"
        "\r\n"
        "Home phone No.\t260-1-123\r\n"
        "\r\n"
        "Contact Address\tPO Box 7\r\n"
        "\r\n"
        "Contact phone No.\t260-1-456\r\n"
        "\r\n"
        "\r\n"
        "BOOKS BORROWED DETAILS\r\n"
        "\r\n"
        "Book Number \tDate borrowed              \tDate due\r\n"
        "\r\n"
        "0 000 000 101\t10/01/2002                 \t24/01/2002\r\n"
        "\r\n"
        "\r\n"
        "BOOKS REQUESTED DETAILS\r\n"
        "\r\n"
        "Book Number \tDate requested             \tExpiry date\r\n"
        "\r\n"
        "0 000 000 205\t12/01/2002                 \t12/02/2002\r\n");
    QCOMPARE(report, expected);
    QCOMPARE(rsSubscriber.Index(), EXPIRES_ON_INDEX);
    QCOMPARE(rsSubscriber[SUBSCRIBER_ID].Value().toString(), QStringLiteral("00001ABC"));
}

void SubscriberCommandsTest::reportWithoutLoansEndsWithTwoEmptyLines()
{
    auto form = Open_three();
    QString report;
    testing::Modal_driver driver(QStringLiteral("frmReport"), [&](QWidget& window) {
        report = static_cast<frmReport&>(window).Report_text();
        static_cast<ui::Form&>(window).Unload();
    });
    form->mnuReport->trigger();
    // The first line end closes the phone line and the other two are the empty lines. Since the
    // text must end there, neither the loans nor the requests heading may follow.
    QVERIFY(report.endsWith(QStringLiteral("Contact phone No.\t260-1-456\r\n\r\n\r\n")));
}

void SubscriberCommandsTest::terminationIsRefusedWhileLoansOrRequestsStand_data()
{
    QTest::addColumn<bool>("loan");
    QTest::addColumn<bool>("request");
    QTest::addColumn<QString>("message");
    QTest::newRow("a loan") << true << false
                            << "This subscriber has at least 1 book on loan. Cancel the loan(s) first.";
    QTest::newRow("a request") << false << true
                               << "This subscriber has at least 1 book on request. Cancel the requesition(s) first.";
    // Loans are looked at before requests, and the first obstacle found ends the command, so one
    // message appears even when both stand in the way.
    QTest::newRow("both: the loan alone is said")
        << true << true << "This subscriber has at least 1 book on loan. Cancel the loan(s) first.";
}

void SubscriberCommandsTest::terminationIsRefusedWhileLoansOrRequestsStand()
{
    QFETCH(bool, loan);
    QFETCH(bool, request);
    auto form = Open_three();
    // The rows are added after the form has displayed the subscriber, so the refusal has to come
    // from the tables at the time of the command. The loan's ID is in lower case and must count as
    // the same subscriber.
    if (loan)
        fixture_->Add_loan(101, QStringLiteral("00001abc"), Day(2002, 1, 10), Day(2002, 1, 24));
    if (request)
        fixture_->Add_request(205, QStringLiteral("00001ABC"), Day(2002, 1, 12), Day(2002, 2, 12));
    testing::Modal_driver dialog(QStringLiteral("frmDeregister_book_or_subscriber"),
                                 [](QWidget& window) { static_cast<ui::Form&>(window).Unload(); });
    form->mnuDeregister->trigger();
    // The refusal comes before the dialog, so the user is not asked for a reason first. The driver
    // would close the dialog if it did open, and this count would show it.
    QCOMPARE(dialog.shown, 0);
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QTEST(fixture_->Boxes().Last().prompt, "message");
    QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Deregister Subscriber"));
    QCOMPARE(rsSubscriber.RecordCount(), 3L);
}

// Follows one termination through everything it touches: the dialog, the register, the Subscriber
// log and the table of terminated subscriptions, read back through its own viewer.
void SubscriberCommandsTest::terminationMovesTheRecordAndShowsTheNext()
{
    auto form = Open_three();
    {
        testing::Modal_driver sort = Sort_by(NAME_INDEX);
        form->mnuSort->trigger();
    }
    form->mnuGoto_first->trigger();  // Abel, 00002ABC: next in ID order is 00003ABC, in name order Zulu
    QString caption;
    testing::Modal_driver dialog(QStringLiteral("frmDeregister_book_or_subscriber"), [&](QWidget& window) {
        auto& deregister = static_cast<frmDeregister_book_or_subscriber&>(window);
        caption = deregister.windowTitle();
        // The dialog must already hold the ID of the subscriber displayed; the test types nothing
        // but the reason.
        QCOMPARE(deregister.txtTask_focus->text(), QStringLiteral("00002ABC"));
        deregister.txtReason->setText(QStringLiteral("Moved away"));
        deregister.cmdDeregister->click();
    });
    form->mnuDeregister->trigger();
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(caption, QStringLiteral("Terminate Subscription"));
    QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("Subscription successfully terminated"));
    // Moyo follows Abel by name just as 00003ABC follows 00002ABC by ID, so the record shown does
    // not tell the two orders apart. The index compared next does.
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    QCOMPARE(rsSubscriber.Index(), NAME_INDEX);
    QCOMPARE(rsSubscriber.RecordCount(), 2L);
    QVERIFY(fixture_->Subscriber_record(QStringLiteral("00002ABC")).isEmpty());

    const QList<QVariantMap> log = fixture_->Subscriber_log_rows();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].value(schema::subscriber_log::TYPE).toInt(), int(LOG_TERMINATE_SUBSCRIPTION));
    QCOMPARE(log[0].value(schema::subscriber_log::SUBSCRIBER_ID).toString(), QStringLiteral("00002ABC"));
    QCOMPARE(log[0].value(schema::subscriber_log::REASON).toString(), QStringLiteral("Moved away"));
    // No remark was entered in the dialog, and the log holds "(none)" in its place.
    QCOMPARE(log[0].value(schema::subscriber_log::REMARK).toString(), QStringLiteral("(none)"));

    // The copy is what the viewer shows, terminated today, with the subscriber's own remark kept.
    form.reset();
    auto viewer = fixture_->Open_viewer();
    QCOMPARE(viewer->txtSubscriberID->text(), QStringLiteral("00002ABC"));
    QCOMPARE(viewer->txtReason->text(), QStringLiteral("Moved away"));
    QCOMPARE(viewer->txtTermination_remark->text(), QStringLiteral("(none)"));
    QCOMPARE(viewer->txtRemark->text(), QStringLiteral("Staff"));
    QCOMPARE(viewer->txtName->text(), QStringLiteral("Mr KM Abel"));
    // Read from the recordset the viewer stands on, so the stored date is compared and not its
    // text in the display format.
    QCOMPARE(rsTerminated_subscriptions[schema::terminated_subscriptions::DEREGISTERED].Value().toDateTime(),
             testing::Days_from_today(0));
}

// The register goes from one record to none, so there is no next or first subscriber to show, and
// the form has to clear itself.
void SubscriberCommandsTest::terminatingTheOnlySubscriberEmptiesTheRegister()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    auto form = fixture_->Open_form();
    testing::Modal_driver dialog(QStringLiteral("frmDeregister_book_or_subscriber"), [](QWidget& window) {
        auto& deregister = static_cast<frmDeregister_book_or_subscriber&>(window);
        deregister.txtReason->setText(QStringLiteral("Deceased"));
        deregister.cmdDeregister->click();
    });
    form->mnuDeregister->trigger();
    const QList<ui::testing::ShownBox>& shown = fixture_->Boxes().Shown();
    // Two messages, in this order: the termination is confirmed first, then the form finds the
    // register empty and says so.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].prompt, QStringLiteral("Subscription successfully terminated"));
    QCOMPARE(shown[1].prompt, QStringLiteral("There are no subscribers currently registered on this system."));
    QVERIFY(form->txtSubscriberID->text().isEmpty());
    // With no record left, the commands that need one must be disabled, or they would work on a
    // recordset without a current record.
    QVERIFY(!form->mnuDeregister->isEnabled());
    QVERIFY(!form->cmdNext->isEnabled());
}

void SubscriberCommandsTest::commandOnASubscriberDeletedElsewhereShowsTheFirst_data()
{
    testing::Add_browser_command_rows();
}

void SubscriberCommandsTest::commandOnASubscriberDeletedElsewhereShowsTheFirst()
{
    QFETCH(int, command);
    auto form = Open_three();
    // The last record is the one deleted. Ending on 00001ABC, and not on its neighbour 00002ABC,
    // shows that the form goes to the first record and not to the nearest.
    form->mnuGoto_last->trigger();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    // The helper carries out the command named by the data row and calls the given function to
    // delete the record. Its result is verified first, since the later checks mean nothing if the
    // command did not run as planned.
    QVERIFY(testing::Run_while_record_is_deleted(*form, command, [] {
        dbMain.Execute(QStringLiteral("DELETE FROM [Subscriber table] WHERE [Subscriber ID] = '00003ABC'"));
    }));
    QCOMPARE(testing::Error_boxes(fixture_->Boxes()), 0);
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    // Box and recordset must agree: a form showing 00001ABC over a recordset elsewhere would pass
    // the check before this one.
    QCOMPARE(rsSubscriber[SUBSCRIBER_ID].Value().toString(), QStringLiteral("00001ABC"));
}

void SubscriberCommandsTest::commandAfterADeletionElsewhere_data()
{
    testing::Add_command_after_deletion_rows();
}

void SubscriberCommandsTest::commandAfterADeletionElsewhere()
{
    auto form = Open_three();
    // The helper gets what differs between registers: the form, its ID box, the IDs in order, the
    // table, the condition for the record to delete and the message for an empty register. The
    // condition picks the middle one of three, which has a neighbour on either side.
    testing::Play_command_after_deletion(
        {*form, form->txtSubscriberID, {"00001ABC", "00002ABC", "00003ABC"}, QStringLiteral("Subscriber table"),
         QStringLiteral("[Subscriber ID] = '00002ABC'"),
         QStringLiteral("There are no subscribers currently registered on this system.")},
        fixture_->Files().main_database, fixture_->Boxes());
}

QTEST_MAIN(SubscriberCommandsTest)
#include "tst_subscriber_commands.moc"
