/*
 * Tests the results window by itself: a test fills the databases through the fixture, runs a
 * whole-word search and checks what the window then shows, saves or prints. Results_of() makes
 * that trip, handing the window the keys of the matching rows and returning the one shared window,
 * which cleanup() unloads before the fixture goes. The search leaves its rows in the global
 * rsSearch_results, which the next search replaces, while the window pages by its own keys.
 * Expected pages hold dates as markers such as {-3}, which With_dates() fills in while the test
 * runs.
 */
#include "main/search/frmSearch_results.h"

#include "Circulation_fixture.h"
#include "Display_formats.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/search/Whole_word_search.h"

#include "platform/dao/dao.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/recording_printer.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace sheld;
using sheld::testing::Days_from_today;
using ui::testing::RecordingPrinter;
using ui::testing::ScriptedDialogs;

namespace {

// The format is a global read at each call, so this belongs in a test body. Qt Test runs the data
// functions before init(), when there is no fixture yet.
QString Shown(const QDateTime& date)
{
    return vb::Format(date, strDate_format);
}

// Gives fields of the subscriber's row new values.
void Change_subscriber(const QString& id, const QVariantMap& fields)
{
    // The subscriber must be registered already: Edit() works on the current row, and an empty
    // result has none. The new values reach the table only with Update().
    dao::Recordset rows = dbMain.OpenRecordset(
        QStringLiteral("SELECT * FROM [Subscriber table] WHERE [Subscriber ID] = '%1'").arg(id), dao::dbOpenDynaset);
    rows.Edit();
    // Plain iterators, because a range-based for over a QVariantMap gives the values without their
    // keys, and the key is the column name here.
    for (auto field = fields.begin(); field != fields.end(); ++field)
        rows[field.key()].SetValue(field.value());
    rows.Update();
}

// The results window as a whole-word search shows it.
frmSearch_results& Results_of(int field, const QString& text)
{
    Run_whole_word_search(field, text);
    frmSearch_results& window = Search_results_window();
    // The search has to find something, since its return value is ignored and the keys are
    // dereferenced without a check. A test that expects no match calls Run_whole_word_search()
    // directly. Is_book_field() decides both the keys and the page, so the two agree:
    // SEARCH_BOOK_NUMBER gives a "Book" page, SEARCH_SURNAME a "Subscriber" page.
    window.Show_result(*Kept_search_result::Keys_of(rsSearch_results, Is_book_field(field)),
                       Is_book_field(field) ? QStringLiteral("Book") : QStringLiteral("Subscriber"));
    return window;
}

// The text with each {n} replaced by the date n days from today, as pages show dates.
QString With_dates(QString text)
{
    static const QRegularExpression marker(QStringLiteral("\\{(-?\\d+)\\}"));
    // Each replacement shifts the text behind it, so the search starts again from the front rather
    // than going on from old positions. It ends when no marker is left; {-3} captures "-3" and
    // becomes the date three days ago.
    for (QRegularExpressionMatch found = marker.match(text); found.hasMatch(); found = marker.match(text))
        text.replace(found.capturedStart(), found.capturedLength(), Shown(Days_from_today(found.captured(1).toInt())));
    return text;
}

// Goes with the book that bookPageShowsLoanAndRequestOnlyWhenThere() adds: a fee of 105 shows as
// "$ 1.05" and the loan period "0114" as one month and 14 days. Fields the test does not fill show
// "(none)". The numbers 12 and 1 each have a blank of their own in front, hence the double blanks
// in the first line.
const QString BOOK_LINES = QStringLiteral(
    "Match  1 of  1\r\n\r\n"
    "Book number\t 12\r\n"
    "Date registered \t{0}\r\n"
    "Title\t\tTides\r\n"
    "Author\t\tPhiri\r\n"
    "Borrowing fee\t$ 1.05\r\n"
    "Loan period\t01 Month(s) 14 Day(s) \r\n"
    "Publisher\t\t(none)\r\n"
    "Supplier\t\t(none)\r\n"
    "Dewey number\t(none)\r\n"
    "Class\t\t(none)\r\n"
    "ISBN\t\t(none)\r\n"
    "Remark\t\t(none)\r\n");

}  // namespace

// Qt Test calls init() and cleanup() around each test, and around each row where a test has a data
// function. It finds that function by the name of the test plus "_data", so the two must be
// renamed together.
class SearchResultsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bookPageShowsLoanAndRequestOnlyWhenThere_data();
    void bookPageShowsLoanAndRequestOnlyWhenThere();
    void subscriberPageListsAddressesLoansAndRequests();
    void subscriberWithoutLoansEndsAfterTheContactPhone();
    void matchButtonsFollowThePosition();
    void activationStartsAgainAtTheFirstMatch();
    void keepsItsRowsWhenTheSharedResultIsReplaced();
    void closeLetsTheKeptRowsGo_data();
    void closeLetsTheKeptRowsGo();
    void pageShowsItsRowAsItIsNow_data();
    void pageShowsItsRowAsItIsNow();
    void saveWritesThePageAndOneLineBreak();
    void printSendsThePageInThePrintersFont();

private:
    // Holds a fixture only between init() and cleanup(); it is empty in the data functions and
    // must not be used there.
    std::optional<testing::Circulation_fixture> fixture_;
};

void SearchResultsTest::init()
{
    fixture_.emplace();
}

void SearchResultsTest::cleanup()
{
    // The window outlives the test, as Search_results_window() hands out the same one each time.
    // It is unloaded first because its pages are read from the databases the fixture sets up.
    Search_results_window().Unload();
    fixture_.reset();
}

void SearchResultsTest::bookPageShowsLoanAndRequestOnlyWhenThere_data()
{
    QTest::addColumn<QString>("borrower");
    QTest::addColumn<QString>("requester");
    // What follows BOOK_LINES on the page, empty for a book that is neither lent nor requested.
    QTest::addColumn<QString>("blocks");
    // Dates are written {days from today}, as the page shows them in the installation's date format.
    const QString loan = QStringLiteral("\r\nLOAN DATA\r\nOut to\t\t%1\r\nBorrowed on\t{-3}\r\nDue on\t\t{11}\r\n");
    // The requester is fixed and has another name than the borrowers, so a page that mixed up the
    // two would not compare equal.
    const QString request = QStringLiteral(
        "\r\nREQUISITION DATA\r\nRequested by\t00002ABC - Ms T Mwale\r\nRequested on\t{-1}\r\nExpires on\t{6}\r\n");
    QTest::newRow("neither") << "" << "" << "";
    QTest::newRow("on loan") << "00001ABC" << "" << loan.arg("00001ABC - Mr K Banda");
    QTest::newRow("on loan and requested") << "00001ABC" << "00002ABC" << loan.arg("00001ABC - Mr K Banda") + request;
    // The test registers no 00009ABC, so the loan names a subscriber who is not there; the page
    // keeps the ID and puts "(Not Found)" where the name would be.
    QTest::newRow("borrower no longer registered") << "00009ABC" << "" << loan.arg("00009ABC - (Not Found)");
}

void SearchResultsTest::bookPageShowsLoanAndRequestOnlyWhenThere()
{
    QFETCH(QString, borrower);
    QFETCH(QString, requester);
    QFETCH(QString, blocks);
    fixture_->Add_subscriber("00001ABC");
    fixture_->Add_subscriber("00002ABC", "Ms", "T", "Mwale");
    fixture_->Add_book(12, "Tides", "Phiri", 105, true, "0114");
    if (!borrower.isEmpty())
        fixture_->Add_loan(12, borrower, Days_from_today(-3), Days_from_today(11));
    if (!requester.isEmpty())
        fixture_->Add_request(12, requester, Days_from_today(-1), Days_from_today(6));

    frmSearch_results& window = Results_of(SEARCH_BOOK_NUMBER, "12");
    // The whole page is compared, so a loan or requisition heading without a record behind it
    // fails too.
    QCOMPARE(window.Results_text(), With_dates(BOOK_LINES + blocks));
    // A single match is the first and the last at once, so neither button has anywhere to go.
    QVERIFY(!window.cmdPrevious->isEnabled());
    QVERIFY(!window.cmdNext->isEnabled());
}

// The membership lines of subscriber 00001ABC as the tests register it, down to the contact phone's empty line.
QString Membership_lines()
{
    // These values mirror Add_subscriber_00001ABC() and must change with it: expiry in 30 days,
    // limit 4, fee 250 shown as "$ 2.50", loan period "0200" shown as two months and no days.
    return QStringLiteral("Match  1 of  1\r\n\r\n"
                          "Subscriber ID \t00001ABC\r\n"
                          "Name \t\tDr JK Banda\r\n"
                          "Registered on\t%1\r\n"
                          "Expires on\t%2\r\n"
                          "Borrowing fee\t$ 2.50\r\n"
                          "Borrowing limit\t4\r\n"
                          "Loan period \t02 Months 00 Days \r\n"
                          "Remark\t\tReads a lot\r\n"
                          "\r\n"
                          "Home Address\t12 Main St\r\n\t\tKabwe\r\n\r\n"
                          "Home phone No.\t# 0977\r\n\r\n"
                          "Contact Address\r\n"
                          "Contact phone No.\t# (none)\r\n\r\n")
        .arg(Shown(Days_from_today(0)), Shown(Days_from_today(30)));
}

void Add_subscriber_00001ABC(testing::Circulation_fixture& fixture)
{
    fixture.Add_subscriber("00001ABC", "Dr", "JK", "Banda", Days_from_today(30), 4, 250, "0200");
    // A home address with a trailing line break, and no contact address at all.
    using namespace schema::subscribers;
    // The page indents address lines after the first by two tabs, so "Kabwe" comes out as
    // "\t\tKabwe", and the trailing break adds no indented empty line. The empty QVariant clears
    // the contact address, whose heading then stands alone on its line.
    Change_subscriber("00001ABC", {{HOME_ADDRESS, "12 Main St\r\nKabwe\r\n"},
                                   {HOME_PHONE_NUMBER, "0977"},
                                   {CONTACT_ADDRESS, QVariant()},
                                   {REMARK, "Reads a lot"}});
}

void SearchResultsTest::subscriberPageListsAddressesLoansAndRequests()
{
    Add_subscriber_00001ABC(*fixture_);
    fixture_->Add_book(7);
    fixture_->Add_book(8);
    fixture_->Add_loan(7, "00001ABC", Days_from_today(-2), Days_from_today(12));
    fixture_->Add_request(8, "00001ABC", Days_from_today(-1), Days_from_today(6));

    frmSearch_results& window = Results_of(SEARCH_SURNAME, "banda");
    const QString lists = List_books_borrowed("00001ABC") + "\r\n" + List_books_requested("00001ABC");
    // The expected lists come from the listing functions themselves, so two empty lists could
    // agree with an empty page and prove nothing. The headings show that both lists have content.
    QVERIFY(lists.contains("BOOKS BORROWED DETAILS") && lists.contains("BOOKS REQUESTED DETAILS"));
    QCOMPARE(window.Results_text(), Membership_lines() + lists);
}

void SearchResultsTest::subscriberWithoutLoansEndsAfterTheContactPhone()
{
    Add_subscriber_00001ABC(*fixture_);
    frmSearch_results& window = Results_of(SEARCH_SUBSCRIBER_ID, "00001abc");
    // Both lists are empty here, which leaves just the line break that stands between them.
    QCOMPARE(window.Results_text(), Membership_lines() + "\r\n");
}

void SearchResultsTest::matchButtonsFollowThePosition()
{
    // Three matches are the fewest that give a middle position, where both buttons are enabled.
    for (int number = 1; number <= 3; ++number)
        fixture_->Add_book(number, "Tides", "Phiri");
    frmSearch_results& window = Results_of(SEARCH_BOOK_AUTHOR, "PHIRI");
    // Joins the page's first line and both buttons into one string, so that a single comparison
    // catches a position and buttons that disagree.
    auto state = [&] {
        return QStringLiteral("%1 %2 %3")
            .arg(window.Results_text().section("\r\n", 0, 0))
            .arg(window.cmdPrevious->isEnabled() ? "previous" : "-")
            .arg(window.cmdNext->isEnabled() ? "next" : "-");
    };
    QCOMPARE(state(), "Match  1 of  3 - next");
    window.cmdNext->click();
    QCOMPARE(state(), "Match  2 of  3 previous next");
    window.cmdNext->click();
    QCOMPARE(state(), "Match  3 of  3 previous -");
    // The heading could count on while the page still showed another row, so the book number is
    // checked as well.
    QVERIFY(window.Results_text().contains("Book number\t 3\r\n"));
    window.cmdPrevious->click();
    QCOMPARE(state(), "Match  2 of  3 previous next");
    QVERIFY(window.Results_text().contains("Book number\t 2\r\n"));
}

void SearchResultsTest::activationStartsAgainAtTheFirstMatch()
{
    fixture_->Add_book(1, "Tides", "Phiri");
    fixture_->Add_book(2, "Tides", "Phiri");
    frmSearch_results& window = Results_of(SEARCH_BOOK_TITLE, "Tides");
    // The window must be active before the click. An activation arriving afterwards would put the
    // position back to 1 and the next comparison would fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.cmdNext->click();
    QCOMPARE(window.Match_number(), 2);

    ui::Form desk(QStringLiteral("frmBorrow"));
    desk.show();
    desk.activateWindow();
    // Unless the other form really takes the activation, the results window never loses it and is
    // not activated a second time.
    QVERIFY(QTest::qWaitForWindowActive(&desk));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.Match_number(), 1);
    QVERIFY(window.Results_text().startsWith("Match  1 of  2\r\n"));
}

// The window pages the rows it was given, whatever becomes of the search's shared result.
void SearchResultsTest::keepsItsRowsWhenTheSharedResultIsReplaced()
{
    fixture_->Add_book(1, "Tides", "Phiri");
    fixture_->Add_book(2, "Tides", "Phiri");
    frmSearch_results& window = Results_of(SEARCH_BOOK_AUTHOR, "Phiri");
    // This search finds nothing and so replaces the shared result with an empty one; closing that
    // as well leaves the window nothing but its own keys to page by.
    QVERIFY(!Run_whole_word_search(SEARCH_BOOK_AUTHOR, "Nobody"));
    rsSearch_results.Close();

    window.cmdNext->click();
    QVERIFY(window.Results_text().startsWith("Match  2 of  2\r\n\r\nBook number\t 2\r\n"));
    window.cmdPrevious->click();
    QVERIFY(window.Results_text().startsWith("Match  1 of  2\r\n\r\nBook number\t 1\r\n"));
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void SearchResultsTest::closeLetsTheKeptRowsGo_data()
{
    QTest::addColumn<bool>("by_close_box");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

// A closed window keeps none of the rows it was given; the next search brings its own.
void SearchResultsTest::closeLetsTheKeptRowsGo()
{
    QFETCH(bool, by_close_box);
    fixture_->Add_book(1, "Tides", "Phiri");
    fixture_->Add_book(2, "Tides", "Phiri");
    frmSearch_results& window = Results_of(SEARCH_BOOK_AUTHOR, "Phiri");
    QCOMPARE(window.Kept_result().Count(), 2L);
    // Both ways of closing have to drop the rows, whether the window is closed from its frame or
    // by its own button.
    if (by_close_box)
        window.close();
    else
        window.CmdClose->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.Kept_result().Count(), 0L);

    Results_of(SEARCH_BOOK_AUTHOR, "Phiri");
    // The reference taken before closing is still good, because the new search fills the same
    // window object again.
    QCOMPARE(window.Kept_result().Count(), 2L);
    QVERIFY(window.Results_text().startsWith("Match  1 of  2\r\n"));
}

void SearchResultsTest::pageShowsItsRowAsItIsNow_data()
{
    QTest::addColumn<bool>("deleted");
    // Compared with the end of the second page: the loan block closes the page of a lent book,
    // while for a deleted one the text given is the whole page.
    QTest::addColumn<QString>("second_page");
    QTest::newRow("lent since the search")
        << false << "\r\nLOAN DATA\r\nOut to\t\t00001ABC - Mr K Banda\r\nBorrowed on\t{-1}\r\nDue on\t\t{13}\r\n";
    QTest::newRow("deleted since the search") << true << "Match  2 of  2\r\n\r\nRecord is deleted.\r\n";
}

// The window keeps which rows matched, not what they held: a page is read as the database holds its row when
// the page is shown, and a row gone meanwhile is told as such, while the other matches page as before.
void SearchResultsTest::pageShowsItsRowAsItIsNow()
{
    QFETCH(bool, deleted);
    QFETCH(QString, second_page);
    fixture_->Add_subscriber("00001ABC");
    fixture_->Add_book(1, "Tides", "Phiri");
    fixture_->Add_book(2, "Tides", "Phiri");
    frmSearch_results& window = Results_of(SEARCH_BOOK_AUTHOR, "Phiri");

    if (deleted) {
        dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
        // Seek() looks in the current index, so the index has to be set before it; Delete() then
        // removes the row that was found.
        books.SetIndex(schema::books::BOOK_NUMBER_INDEX);
        books.Seek("=", 2);
        books.Delete();
        books.Close();
    } else {
        fixture_->Add_loan(2, "00001ABC", Days_from_today(-1), Days_from_today(13));
    }
    window.cmdNext->click();
    QVERIFY2(window.Results_text().endsWith(With_dates(second_page)), qPrintable(window.Results_text()));
    // A deleted row keeps its place among the matches, so the second page is still the last of
    // two.
    QVERIFY(!window.cmdNext->isEnabled());
    window.cmdPrevious->click();
    QVERIFY(window.Results_text().startsWith("Match  1 of  2\r\n\r\nBook number\t 1\r\n"));
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void SearchResultsTest::saveWritesThePageAndOneLineBreak()
{
    fixture_->Add_book(12);
    frmSearch_results& window = Results_of(SEARCH_BOOK_NUMBER, "12");
    // Text added by hand shows that the file is written from what the text box holds, not from a
    // page built anew.
    window.txtResults->appendPlainText("Checked by KB");
    QTemporaryDir folder;
    const QString path = folder.filePath("results");
    {
        ScriptedDialogs dialogs;
        // Answers are scripted before the menu is triggered, one for each dialog: first a cancel,
        // then a chosen file.
        dialogs.Cancel();
        window.mnuSave->trigger();
        QVERIFY(!QFile::exists(path));
        dialogs.ChooseFile(path);
        window.mnuSave->trigger();
        QCOMPARE(dialogs.Last().title, "Save Search Results");
        QCOMPARE(dialogs.Last().filter, "Text Files (*.TXT)|*.txt");
        QCOMPARE(dialogs.Last().flags, 2050);
    }
    QFile file(path);
    // Opened without the Text flag, so line breaks are compared as the bytes that were written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), window.Results_text() + "\r\n");
    QVERIFY(window.Results_text().endsWith("Checked by KB"));
}

void SearchResultsTest::printSendsThePageInThePrintersFont()
{
    fixture_->Add_book(12);
    frmSearch_results& window = Results_of(SEARCH_BOOK_NUMBER, "12");
    RecordingPrinter printer;
    // Taken before anything is printed, to have the printer's own font to compare with.
    const QString printer_font = printer.FontName();
    ScriptedDialogs dialogs;
    dialogs.Cancel();
    window.mnuPrint->trigger();
    QVERIFY(printer.Items().isEmpty());  // cancelled: nothing printed
    dialogs.Accept();
    window.mnuPrint->trigger();
    QCOMPARE(dialogs.Last().kind, ui::testing::ShownDialog::Printer);
    QCOMPARE(dialogs.Last().flags, 1310728 | 524292);
    QStringList lines;
    for (const ui::testing::PrintedItem& item : printer.Texts()) {
        // Empty items are left out of the lines, so that first() and last() are lines with text,
        // but their font is checked like the others'.
        if (!item.text.isEmpty())
            lines << item.text;
        QCOMPARE(item.fontName, printer_font);
    }
    QCOMPARE(lines.first(), "Match  1 of  1");
    QCOMPARE(lines.last(), "Remark\t\t(none)");
    // Counts over both attempts: the cancelled one must not have ended a document, and the
    // accepted one ends exactly one.
    QCOMPARE(printer.CountOf(ui::testing::PrintedItem::EndDoc), 1);
}

// The class is declared in a source file, so the moc output has to be included here, below the
// class it refers to.
QTEST_MAIN(SearchResultsTest)
#include "tst_search_results.moc"
