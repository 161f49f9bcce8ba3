/*
 * Runs the viewer of deregistered books through its own widgets and menus and checks what it
 * shows, how it browses, sorts, locates and reports, and where it lands when its record
 * disappears. Tests that need books add them before they build Open_viewer, because the viewer is
 * expected to show the first record as soon as it opens. Viewer and tests share global state
 * (dbMain, rsDeregistered_books, strCurrent_index, strDate_format), so a new fixture is built for
 * each run of a test. A Modal_driver has to exist before the menu item that opens a dialog is
 * triggered, since that call returns after the dialog has closed.
 */
#include "main/books/FrmBooks_deregistered.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"
#include "main/frmReport.h"

#include "Books_fixture.h"
#include "browsing/Record_deleted_meanwhile.h"
#include "loans_list/Modal_driver.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/vb/date_functions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;

namespace {

// Keeps a viewer on screen for the length of a test's scope: it is shown and activated on
// construction and unloaded on destruction.
struct Open_viewer {
    Open_viewer() : viewer(common_dialog)
    {
        viewer.show();
        viewer.activateWindow();
        active = QTest::qWaitForWindowActive(&viewer);
    }
    // A failing QCOMPARE returns from the test at once; as a destructor this still unloads the
    // viewer, and does so before cleanup() drops the fixture.
    ~Open_viewer() { viewer.Unload(); }

    // Has to stay above viewer, which takes it in its constructor: members are built in the order
    // declared and destroyed in reverse, so the dialog outlives the viewer.
    ui::CommonDialog common_dialog;
    FrmBooks_deregistered viewer;
    bool active = false;
};

// Deregistered books 2 (Comets, "Worn out"), 5 (Atlas, "Lost"), 9 (Birds, "Damaged"); 5 was deregistered first.
void Add_three_books()
{
    // By number the books run 2, 5, 9; by title and by date 5, 9, 2; by reason 9, 5, 2. A change
    // from number order therefore shows in which book is displayed. The dates are SQL date
    // literals with their # signs, so the statement below puts no quotes around them.
    const struct {
        int number;
        const char* title;
        const char* reason;
        const char* deregistered;
    } books[] = {{2, "Comets", "Worn out", "#2001-05-01#"}, {5, "Atlas", "Lost", "#1999-01-01#"},
                 {9, "Birds", "Damaged", "#2000-02-01#"}};
    for (const auto& book : books) {
        testing::Add_deregistered_book(dbMain, book.number, QString::fromLatin1(book.title), QStringLiteral("Phiri"));
        // The row exists by now with number, title and author; this fills in the two columns that
        // belong to the deregistration. The two texts replace %1 and %2 in one step, then the
        // number takes %3.
        dbMain.Execute(QStringLiteral("UPDATE [Deregistered Books] SET [Reason] = '%1', [Deregistered] = %2 "
                                      "WHERE [Book Number] = %3")
                           .arg(QString::fromLatin1(book.reason), QString::fromLatin1(book.deregistered))
                           .arg(book.number));
    }
}

}  // namespace

class DeregisteredBooksViewerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noDeregisteredBooks();
    void bookIsShownAndReported();
    void wrapsAroundAtTheEnds();
    void sortThenPreviousWraps();
    void locate_data();
    void locate();
    void commandOnABookDeletedElsewhereShowsTheFirst_data();
    void commandOnABookDeletedElsewhereShowsTheFirst();
    void commandAfterADeletionElsewhere_data();
    void commandAfterADeletionElsewhere();

private:
    // Optional so that init() can build it and cleanup() destroy it around each test function and
    // each data row, rather than once for the whole class.
    std::optional<testing::Books_fixture> fixture_;
};

void DeregisteredBooksViewerTest::init()
{
    fixture_.emplace();
    // Set after the fixture is built, so that this format holds whatever the fixture's
    // construction loads. The expected dates, and the key typed in locate(), are written in it.
    strDate_format = QStringLiteral("dd/mm/yyyy");
}

void DeregisteredBooksViewerTest::cleanup()
{
    fixture_.reset();
}

// With an empty table the viewer still opens: it gives one notice, leaves its boxes blank and
// disables whatever needs a record, while Help and Close stay usable.
void DeregisteredBooksViewerTest::noDeregisteredBooks()
{
    Open_viewer open;
    FrmBooks_deregistered& viewer = open.viewer;
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("There are no records of deregistered books on this system."));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Books Data Manager"));
    for (QLineEdit* box : viewer.findChildren<QLineEdit*>())
        QVERIFY(box->text().isEmpty());
    QVERIFY(!viewer.cmdNext->isEnabled());
    QVERIFY(!viewer.cmdPrevious->isEnabled());
    for (QAction* item : {viewer.mnuGoto_first, viewer.mnuGoto_last, viewer.mnuSort, viewer.mnulocate, viewer.mnuReport})
        QVERIFY(!item->isEnabled());
    QVERIFY(viewer.mnuHelp->isEnabled());
    QVERIFY(viewer.mnuClose->isEnabled());
}

// Follows one record from its stored values to the screen and the report. The fee 5 becomes "$
// 0.05", and the loan period "0114" becomes "01M14D" on screen but "01 Month(s) 14 Day(s) " in the
// report. Numbers carry a leading blank, as in " 7".
void DeregisteredBooksViewerTest::bookIsShownAndReported()
{
    testing::Add_row(dbMain, schema::deregistered_books::TABLE,
                     {{schema::books::BOOK_NUMBER, 7},
                      {schema::books::BOOK_TITLE, "Tides"},
                      {schema::books::BOOK_AUTHOR, "Phiri"},
                      {schema::books::DATE_REGISTERED, vb::DateSerial(2000, 3, 2)},
                      {schema::books::BORROWING_FEE, 5},
                      {schema::books::LOAN_PERIOD, "0114"},
                      {schema::books::LOANABLE, true},
                      {schema::books::CLASS, "Fiction"},
                      {schema::books::DEWEY, "823"},
                      {schema::books::ISBN, "0-14"},
                      {schema::books::PUBLISHER, "Penguin"},
                      {schema::books::SUPPLIER, "(none)"},
                      {schema::books::REMARK, "Signed"},
                      {schema::deregistered_books::REASON, "Lost"},
                      {schema::deregistered_books::CANCELLATION_REMARK, "(none)"},
                      {schema::deregistered_books::DEREGISTERED, vb::DateSerial(2026, 1, 5)}});
    Open_viewer open;
    FrmBooks_deregistered& viewer = open.viewer;
    QCOMPARE(viewer.txtBook_number->text(), QString(" 7"));
    QCOMPARE(viewer.txtBorrowing_fee->text(), QString("$ 0.05"));
    QCOMPARE(viewer.txtLoan_Period->text(), QString("01M14D"));
    QCOMPARE(viewer.txtDeregistered->text(), QString("05/01/2026"));
    QCOMPARE(viewer.txtCancellation_remark->text(), QString("(none)"));
    QVERIFY(viewer.chkLoanable->isChecked());
    // The record is first and last at once, so neither direction is open.
    QVERIFY(!viewer.cmdNext->isEnabled());
    QVERIFY(!viewer.cmdPrevious->isEnabled());

    QString text;
    // The lambda runs while trigger() below is still waiting on the report window. It copies the
    // text out before closing the window, and the comparison follows once trigger() has returned.
    testing::Modal_driver driver(QStringLiteral("frmReport"), [&](QWidget& window) {
        auto& report = static_cast<frmReport&>(window);
        text = report.Report_text();
        report.CmdClose->click();
    });
    viewer.mnuReport->trigger();
    QCOMPARE(text, QStringLiteral("\r\n"
                                  "Book number\t 7\r\n"
                                  "Date registered \t02/03/2000\r\n"
                                  "Date deregistered\t05/01/2026\r\n"
                                  "Reason\t\tLost\r\n"
                                  "Canc. Remark\t(none)\r\n"
                                  "\r\n"
                                  "Title\t\tTides\r\n"
                                  "Author\t\tPhiri\r\n"
                                  "Borrowing fee\t$ 0.05\r\n"
                                  "Loan period\t01 Month(s) 14 Day(s) \r\n"
                                  "Loanable\t\tYes\r\n"
                                  "Publisher\t\tPenguin\r\n"
                                  "Supplier\t\t(none)\r\n"
                                  "Dewey number\t823\r\n"
                                  "Class\t\tFiction\r\n"
                                  "ISBN\t\t0-14\r\n"
                                  "Remark\t\tSigned\r\n"));
    // Covers the whole test: neither the display nor the report may have raised a message box.
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

// At either end the button that leads outward is disabled, yet its command still has to cope with
// having no record to go to.
void DeregisteredBooksViewerTest::wrapsAroundAtTheEnds()
{
    Add_three_books();
    Open_viewer open;
    FrmBooks_deregistered& viewer = open.viewer;
    ui::testing::RecordedFeedback feedback;
    QCOMPARE(viewer.txtBook_number->text(), QString(" 2"));
    QVERIFY(!viewer.cmdPrevious->isEnabled());
    viewer.mnuGoto_last->trigger();
    QCOMPARE(viewer.txtBook_number->text(), QString(" 9"));
    QVERIFY(!viewer.cmdNext->isEnabled());
    // Enabled by a display under another order, Next on the last book wraps to the first.
    viewer.cmdNext->setEnabled(true);
    // click() does nothing on a disabled button, which is why it was enabled first. No book
    // follows 9, so the viewer beeps once and goes round to 2.
    viewer.cmdNext->click();
    QCOMPARE(feedback.beeps, 1);
    QCOMPARE(viewer.txtBook_number->text(), QString(" 2"));
}

// Shown in number order on book 5 (in the middle), sorted by title where Atlas comes first: both buttons stay
// enabled, and Previous beeps and shows the last title.
void DeregisteredBooksViewerTest::sortThenPreviousWraps()
{
    Add_three_books();
    Open_viewer open;
    FrmBooks_deregistered& viewer = open.viewer;
    viewer.cmdNext->click();
    QCOMPARE(viewer.txtBook_number->text(), QString(" 5"));
    QStringList offered;
    testing::Modal_driver driver(QStringLiteral("frmSort"), [&](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        QCOMPARE(dialog.txtTable->text(), QString("Deregistered Books"));
        // The choices are collected here and counted after the dialog has closed.
        for (int i = 0; i < dialog.cboSort_as_to->count(); ++i)
            offered << dialog.cboSort_as_to->itemText(i);
        dialog.cboSort_as_to->setCurrentText(schema::books::TITLE_INDEX);
        dialog.cmdOK->click();
    });
    viewer.mnuSort->trigger();
    QCOMPARE(offered.size(), 8);
    // Book 5 is now first by title, but Previous keeps the state it had when 5 stood between 2 and
    // 9. This is how a user can reach the wrap-around.
    QVERIFY(viewer.cmdPrevious->isEnabled());
    QVERIFY(viewer.cmdNext->isEnabled());
    // Created after the sort, so that the count covers the click on Previous alone.
    ui::testing::RecordedFeedback feedback;
    viewer.cmdPrevious->click();
    QCOMPARE(feedback.beeps, 1);
    QCOMPARE(viewer.txtBook_number->text(), QString(" 2"));  // Comets, the last title
}

// "shown" is the number box's text afterwards, and "matched" tells whether the key found a record.
void DeregisteredBooksViewerTest::locate_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("matched");
    // No book has this date. The dates run 1999-01-01 (5), 2000-02-01 (9), 2001-05-01 (2), so the
    // first one not before the key belongs to 9, and that counts as a match.
    QTest::newRow("deregistration date") << schema::deregistered_books::DEREGISTERED_ON_INDEX << "01/01/2000"
                                         << " 9" << true;
    QTest::newRow("reason prefix in any case") << schema::deregistered_books::REASON_INDEX << "lo" << " 5" << true;
    // Nothing is numbered 10 or more, so the viewer gives a message and falls back to the first
    // book, 2.
    QTest::newRow("number above the highest") << schema::books::BOOK_NUMBER_INDEX << "10" << " 2" << false;
}

void DeregisteredBooksViewerTest::locate()
{
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(bool, matched);
    Add_three_books();
    Open_viewer open;
    FrmBooks_deregistered& viewer = open.viewer;
    // The recordset's index and the global that names the current index are set together, so that
    // the locate dialog works in the order under test without a sort first.
    rsDeregistered_books.SetIndex(index);
    strCurrent_index = index;
    testing::Modal_driver driver(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        // The locate dialog is given "books" in lower case, whereas the sort dialog above gets
        // "Deregistered Books".
        QCOMPARE(dialog.txtTable->text(), QString("Deregistered books"));
        dialog.txtLocate->setText(key);
        dialog.cmdOK->click();
    });
    viewer.mnulocate->trigger();
    QCOMPARE(viewer.txtBook_number->text(), shown);
    // A message box is expected exactly when the key matched nothing.
    QCOMPARE(fixture_->Boxes().Shown().isEmpty(), matched);
}

void DeregisteredBooksViewerTest::commandOnABookDeletedElsewhereShowsTheFirst_data()
{
    testing::Add_browser_command_rows();
}

// The record vanishes while the command's own window is open, between the user's choice and its
// effect.
void DeregisteredBooksViewerTest::commandOnABookDeletedElsewhereShowsTheFirst()
{
    QFETCH(int, command);
    Add_three_books();
    Open_viewer open;
    // Starts from 9, so that ending on 2 proves the viewer moved; from the first book the result
    // would look the same as staying put.
    open.viewer.mnuGoto_last->trigger();
    QVERIFY(testing::Run_while_record_is_deleted(open.viewer, command, [] {
        dbMain.Execute(QStringLiteral("DELETE FROM [Deregistered Books] WHERE [Book Number] = 9"));
    }));
    // Counts the Retry/Cancel boxes titled "Error"; other notices are allowed here.
    QCOMPARE(testing::Error_boxes(fixture_->Boxes()), 0);
    QCOMPARE(open.viewer.txtBook_number->text(), QString(" 2"));
    // The shared recordset must stand on the same book as the boxes, or the next command would
    // start from the wrong place.
    QCOMPARE(rsDeregistered_books[schema::books::BOOK_NUMBER].Value().toInt(), 2);
}

void DeregisteredBooksViewerTest::commandAfterADeletionElsewhere_data()
{
    testing::Add_command_after_deletion_rows();
}

// Here the deletion is complete before the command is given, and it comes through a separate
// connection to the database file. The helper fetches the data columns itself.
void DeregisteredBooksViewerTest::commandAfterADeletionElsewhere()
{
    Add_three_books();
    Open_viewer open;
    // The keys are the number box's texts in number order, blank included. The condition must
    // select the second of them, 5, because the helper presses Next once before deleting.
    testing::Play_command_after_deletion(
        {open.viewer, open.viewer.txtBook_number, {" 2", " 5", " 9"}, QStringLiteral("Deregistered Books"),
         QStringLiteral("[Book Number] = 5"),
         QStringLiteral("There are no records of deregistered books on this system.")},
        fixture_->Files().main_database, fixture_->Boxes());
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DeregisteredBooksViewerTest)
#include "tst_deregistered_books_viewer.moc"
