/*
 * Works the Sort and Locate dialogs as a user would and checks what they leave in the globals
 * strCurrent_index and strLocate_key. Each test sets up the globals, creates a Modal_watcher with
 * a callback and then calls Choose_sort_index or Ask_locate_key; the callback handles the dialog
 * while that call is still waiting, and the globals are compared once it returns. The watcher
 * therefore has to exist before the call. Checks inside a callback count for nothing if no dialog
 * comes up, so most tests also compare the watcher's count of dialogs shown.
 */
#include "Modal_watcher.h"

#include "New_line.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Record_browser_indexes.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"

#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace sheld;
using testing::Modal_watcher;

namespace {

// The ways a dialog is left without a choice.
using Leave = std::function<void(ui::Form&)>;

// Turns a row name from Add_ways_to_leave into the action that leaves the dialog. Any text other
// than the first two gives the plain close, so a misspelt row name would quietly test the close
// box.
Leave Leave_by(const QString& way)
{
    // The button is looked up by object name, so the form passed in must have a push button called
    // cmdCancel.
    if (way == QLatin1String("cancel button"))
        return [](ui::Form& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); };
    if (way == QLatin1String("escape"))
        return [](ui::Form& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    return [](ui::Form& dialog) { dialog.close(); };
}

// A program's step transaction that does nothing, installed while it lives: enough for the trap to tell whether
// a box waits in a step.
class Idle_step_transaction : public ui::StepTransaction {
public:
    // The object's own address is registered, so it has to stay in scope for as long as steps may
    // run. The destructor sets the registration to null and does not bring back an earlier
    // transaction.
    Idle_step_transaction() { ui::SetStepTransaction(this); }
    ~Idle_step_transaction() override { ui::SetStepTransaction(nullptr); }
    void Begin() override {}
    void Commit() override {}
    void Rollback() override {}
    void Savepoint() override {}
    void ReleaseSavepoint() override {}
    void RollbackToSavepoint() override {}
};

// Shared by the data functions of both tests that leave a dialog without a choice. The row name
// doubles as the value, so a failure report names the way that failed.
void Add_ways_to_leave()
{
    QTest::addColumn<QString>("way");
    for (const char* way : {"cancel button", "escape", "close box"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

}  // namespace

// QtTest runs each private slot as a test, and a slot with a _data partner once per row of that
// partner. The tests share the program's globals, so they rely on init to start from a known
// state.
class SortAndLocateDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test. No test here assigns strNew_line again, so
    // setting it once is enough.
    void initTestCase() { strNew_line = CR_LF; }
    void init();

    void sortOffersTheIndexesAndTakesTheChoice();
    void sortLeftWithoutChoiceKeepsTheIndex_data() { Add_ways_to_leave(); }
    void sortLeftWithoutChoiceKeepsTheIndex();
    void indexNotOfferedSelectsTheFirst();
    void sortStartsInTheIndexList();

    void locateHandsBackTheKey_data();
    void locateHandsBackTheKey();
    void emptyDateKeyAsksAgain();
    void locateLeftWithoutKeyEmptiesTheKey_data() { Add_ways_to_leave(); }
    void locateLeftWithoutKeyEmptiesTheKey();

    void helpShowsTheDialogsTopic_data();
    void helpShowsTheDialogsTopic();

private:
    // Optional so that init can replace the recorder: emplace destroys the old one before it
    // builds the new one, and two are never alive together.
    std::optional<ui::testing::ScriptedBoxes> boxes_;
};

// Runs before each test and before each data row, so neither a box recorded earlier nor an index
// or key left by the previous row can make a check pass.
void SortAndLocateDialogsTest::init()
{
    boxes_.emplace();
    strCurrent_index.clear();
    strLocate_key.clear();
}

void SortAndLocateDialogsTest::sortOffersTheIndexesAndTakesTheChoice()
{
    // The fifth of the six entries is in use, so the check of the preselected entry cannot be met
    // by a list that simply starts at its first entry.
    strCurrent_index = QStringLiteral("Deregistered on index");
    Modal_watcher watcher(QStringLiteral("frmSort"), [](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sort"));
        QCOMPARE(dialog.txtTable->text(), QStringLiteral("Terminated subscriptions"));
        QStringList offered;
        // The entries are gathered in list order, so the comparison covers their order as well as
        // their names.
        for (int i = 0; i < dialog.cboSort_as_to->count(); ++i)
            offered << dialog.cboSort_as_to->itemText(i);
        QCOMPARE(offered, QStringList({"SubscriberID index", "Name index", "Expires on index",
                                       "Registered on index", "Deregistered on index", "Reason index"}));
        QCOMPARE(dialog.cboSort_as_to->currentText(), QStringLiteral("Deregistered on index"));
        // Entry 1 counts from zero and is "Name index", the value expected in strCurrent_index at
        // the end.
        dialog.cboSort_as_to->setCurrentIndex(1);
        // click() runs the button's handlers before it returns, so the dialog's state can be
        // checked on the next line.
        dialog.cmdOK->click();
        QVERIFY(!dialog.IsLoaded());
    });

    const Record_browser_names& browser = TERMINATED_SUBSCRIPTIONS_BROWSER;
    Choose_sort_index(nullptr, browser.sortTable, browser.indexes);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(strCurrent_index, QStringLiteral("Name index"));
}

void SortAndLocateDialogsTest::indexNotOfferedSelectsTheFirst()
{
    // This index belongs to another browser, as it would after sorting subscriptions and then
    // opening the books.
    strCurrent_index = QStringLiteral("Expires on index");
    // Stays empty if no dialog comes up, so the final comparison also proves that the callback
    // ran.
    QString selected;
    Modal_watcher watcher(QStringLiteral("frmSort"), [&](QWidget& window) {
        selected = static_cast<frmSort&>(window).cboSort_as_to->currentText();
    });
    Choose_sort_index(nullptr, BOOKS_BROWSER.sortTable, BOOKS_BROWSER.indexes);
    QCOMPARE(selected, QStringLiteral("Book number index"));
}

void SortAndLocateDialogsTest::sortStartsInTheIndexList()
{
    // The keyboard alone chooses: Down to the next index, Enter for Ok.
    strCurrent_index = BOOKS_BROWSER.indexes.at(0);
    Modal_watcher watcher(QStringLiteral("frmSort"), [](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        // Focus arrives through window events some time after the dialog appears, so the check is
        // repeated until it holds or times out. The keys below depend on it.
        QTRY_COMPARE(QApplication::focusWidget(), dialog.cboSort_as_to);
        // The keys go to whatever has the focus, not to the list by name, as a real keyboard's
        // would. From entry 0, Down moves to entry 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Choose_sort_index(nullptr, BOOKS_BROWSER.sortTable, BOOKS_BROWSER.indexes);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(strCurrent_index, BOOKS_BROWSER.indexes.at(1));
}

void SortAndLocateDialogsTest::sortLeftWithoutChoiceKeepsTheIndex()
{
    QFETCH(QString, way);
    // The entry of the index in use is selected whatever the letter case of its name.
    strCurrent_index = QStringLiteral("Book Number index");
    Modal_watcher watcher(QStringLiteral("frmSort"), [&](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        QCOMPARE(dialog.cboSort_as_to->currentText(), QStringLiteral("Book number index"));
        // A different entry is picked before leaving, so a dialog that stored its selection on the
        // way out would be caught.
        dialog.cboSort_as_to->setCurrentIndex(2);
        Leave_by(way)(dialog);
        QVERIFY(!dialog.IsLoaded());
    });
    Choose_sort_index(nullptr, BOOKS_BROWSER.sortTable, BOOKS_BROWSER.indexes);
    QCOMPARE(watcher.shown, 1);
    // The odd capital N must survive: the index is left exactly as it was, not rewritten in the
    // spelling of the list entry.
    QCOMPARE(strCurrent_index, QStringLiteral("Book Number index"));
}

// Text keys come back unchanged, spaces included, and may be empty. On a date index the key is the
// day number counted from 30 December 1899, with a space in the sign's place when it is not
// negative: 01/01/2001 gives " 36892".
void SortAndLocateDialogsTest::locateHandsBackTheKey_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::newRow("text kept as typed") << "Title index" << "  Tides " << "  Tides ";
    QTest::newRow("empty text key") << "Name index" << "" << "";
    QTest::newRow("date") << "Registered on index" << "01/01/2001" << " 36892";
    // February 2001 has 28 days, so day 31 runs three days into March: 3 March 2001 is day 36953.
    QTest::newRow("excess day runs on") << "Expires on index" << "31/02/2001" << " 36953";
    // Dates before 30 December 1899 have negative day numbers, and the minus sign takes the place
    // of the leading space.
    QTest::newRow("date before day zero") << "Deregistered on index" << "01/01/1800" << "-36522";
    // Date treatment depends on the exact letter case of the index name, so here the typed date
    // comes back as plain text. The Sort dialog, by contrast, matches names in any case.
    QTest::newRow("index name of another case") << "registered on index" << "01/01/2001" << "01/01/2001";
    // The key of a number index is the browser's to seek: digits beyond any number come back as typed.
    QTest::newRow("500 nines on a number index")
        << "Book number index" << QString(500, u'9') << QString(500, u'9');
}

void SortAndLocateDialogsTest::locateHandsBackTheKey()
{
    QFETCH(QString, index);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    strCurrent_index = index;
    // A leftover value makes sure the key is really written; without it the row with the empty key
    // would pass even if nothing were stored.
    strLocate_key = QStringLiteral("old key");
    Modal_watcher watcher(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Locate"));
        QCOMPARE(dialog.txtTable->text(), QStringLiteral("Deregistered books"));
        QCOMPARE(dialog.txtSorted_as_to->text(), index);
        // The box starts empty and does not offer the old key.
        QCOMPARE(dialog.txtLocate->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), dialog.txtLocate);
        dialog.txtLocate->setText(typed);
        dialog.cmdOK->click();
        QVERIFY(!dialog.IsLoaded());
    });
    // The same table serves all rows, so the differing results come from the index name and the
    // typed text alone.
    Ask_locate_key(nullptr, DEREGISTERED_BOOKS_BROWSER.locateTable, index);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(strLocate_key, key);
    QCOMPARE(boxes_->Shown().size(), 0);
}

void SortAndLocateDialogsTest::emptyDateKeyAsksAgain()
{
    strCurrent_index = QStringLiteral("Expires on index");
    // Has to be installed before the box appears, since the check of inTransaction below means
    // something only when a step transaction exists.
    Idle_step_transaction transaction;
    Modal_watcher watcher(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        // Nothing has been typed yet, so Ok meets an empty date. The dialog must stay open after
        // the box.
        dialog.cmdOK->click();
        QVERIFY(dialog.IsLoaded());
        QCOMPARE(boxes_->Shown().size(), 1);
        QCOMPARE(boxes_->Last().title, QStringLiteral("Date Error"));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("Enter  date "));
        // The box waits for the user with no transaction open.
        QVERIFY(!boxes_->Last().inTransaction);

        // Read day first, this is 4 October 2000, day 36803. Read month first it would be 10
        // April, day 36626, so the expected key also settles the order.
        dialog.txtLocate->setText(QStringLiteral("04/10/2000"));
        dialog.cmdOK->click();
        QVERIFY(!dialog.IsLoaded());
    });
    Ask_locate_key(nullptr, SUBSCRIBERS_BROWSER.locateTable, strCurrent_index);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(strLocate_key, QStringLiteral(" 36803"));
}

void SortAndLocateDialogsTest::locateLeftWithoutKeyEmptiesTheKey()
{
    QFETCH(QString, way);
    strCurrent_index = QStringLiteral("Title index");
    // The key of an earlier locate is never used again.
    strLocate_key = QStringLiteral("Tides");
    Modal_watcher watcher(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        // Text is typed before leaving to show that neither it nor the old key gets through.
        dialog.txtLocate->setText(QStringLiteral("Storms"));
        Leave_by(way)(dialog);
        QVERIFY(!dialog.IsLoaded());
    });
    Ask_locate_key(nullptr, BOOKS_BROWSER.locateTable, strCurrent_index);
    QCOMPARE(watcher.shown, 1);
    // QString compares null and empty as equal, so either one passes.
    QCOMPARE(strLocate_key, QString());
}

// QtTest requires the values to have the column's exact type, hence the L on the numbers for the
// long column.
void SortAndLocateDialogsTest::helpShowsTheDialogsTopic_data()
{
    QTest::addColumn<bool>("sort");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<long>("context");
    QTest::newRow("sort, Help button") << true << false << 22100L;
    QTest::newRow("sort, F1") << true << true << 22100L;
    QTest::newRow("locate, Help button") << false << false << 22150L;
    QTest::newRow("locate, F1") << false << true << 22150L;
}

void SortAndLocateDialogsTest::helpShowsTheDialogsTopic()
{
    QFETCH(bool, sort);
    QFETCH(bool, byKey);
    QFETCH(long, context);
    strCurrent_index = QStringLiteral("Title index");
    strLocate_key = QStringLiteral("Tides");
    Modal_watcher watcher(sort ? QStringLiteral("frmSort") : QStringLiteral("frmLocate"), [&](QWidget& window) {
        // Both dialogs are handled through their common base, which holds the Help and Cancel
        // buttons, so one callback serves all four rows.
        auto& dialog = static_cast<Browser_dialog&>(window);
        if (byKey)
            QTest::keyClick(&dialog, Qt::Key_F1);
        else
            dialog.cmdHelp->click();
        // The help window belongs to the dialog, so it is looked at while the dialog is open.
        QVERIFY(dialog.IsLoaded());
        QVERIFY(ui::HelpWindow::Instance() != nullptr);
        QCOMPARE(ui::HelpWindow::Instance()->Context(), context);
        QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith(QStringLiteral("help/%1.html").arg(context)));
        // The dialog is modal, so it has to be closed here for the call below to return.
        dialog.cmdCancel->click();
    });
    if (sort)
        Choose_sort_index(nullptr, BOOKS_BROWSER.sortTable, BOOKS_BROWSER.indexes);
    else
        Ask_locate_key(nullptr, BOOKS_BROWSER.locateTable, strCurrent_index);
    QCOMPARE(watcher.shown, 1);
}

// Supplies main with a QApplication, which the widgets need. The moc include has to follow because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(SortAndLocateDialogsTest)
#include "tst_sort_and_locate_dialogs.moc"
