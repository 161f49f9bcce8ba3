// The result window: pages of 1000 rows (one page for 1000 rows, two for 1001, page 34 and later as any other),
// the row numbers and labels, the columns, the buttons at the ends, and each cell's text by the field's type.
#include "Result_pages.h"
#include "Statement_run.h"
#include "frmSQL_results.h"

#include "Sample_rows.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Test_installation.h"
#include "Help_picture_shown.h"
#include "Window_resize.h"

#include "platform/dao/dao.h"
#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/message_box.h"
#include "platform/vb/currency.h"
#include "platform/vb/runtime_error.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace querydesk;
using namespace sheld;
using namespace sheld::testing;

namespace {

// The day and the month differ, 7 and 3, so the expected "07/03/2026" also fixes that the day
// comes first.
QDateTime At(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 7), QTime(hour, minute, second));
}

// `count` Main log rows, books 1 to count, in one transaction.
void Add_main_log_rows(int count)
{
    using namespace schema::main_log;
    // The books are numbered from 1 without gaps, so a result ordered by [BOOK NUMBER] has book n
    // as its nth record. The paging tests count on this when they expect book 33001 at the top of
    // page 34.
    dao::DefaultWorkspace().BeginTrans();
    dao::Recordset log = dbTransactions.OpenRecordset(TABLE);
    for (int book = 1; book <= count; ++book)
        Add_row(log, {{DATE, At(10, 30)}, {SUBSCRIBER_ID, QStringLiteral("00001ABC")}, {TYPE, 1}, {BOOK_NUMBER, book}});
    log.Close();
    dao::DefaultWorkspace().CommitTrans();
}

// Runs a statement the way the tests need it before a window's Load. The window gets no argument
// for the result, so it reaches the window through shared state, and Run has to come first.
void Run(const QString& statement)
{
    const ui::Ruling<bool> run = Run_SQL(statement);
    // The verdict is optional, so it is tested before its prompt is read. When there is one, its
    // prompt becomes the failure's message.
    QVERIFY2(run.value, run.verdict ? qPrintable(run.verdict->prompt) : "");
}

} // namespace

// Each test works on an installation of its own in a temporary folder. Most of them fill tables,
// run a statement with Run, then Load a window and compare the grid's texts. In the grid, row 0
// holds the headings and column 0 the row numbers, so record 1, field 1 of a page is at (1, 1).
class TestResultPages : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The folder comes first because the installation is created in its path. emplace gives
        // each test new objects, so rows and counted beeps do not carry over from the test before.
        folder_.emplace();
        installation_.emplace(Create_installation(folder_->path()));
        boxes_.emplace();
        feedback_.emplace();
    }
    void cleanup()
    {
        feedback_.reset();
        boxes_.reset();
        // The result and the query are globals that outlive a test. They are let go before the
        // installation closes, and the folder goes last because QTemporaryDir removes its
        // directory when destroyed.
        rsSQL_result.Close();
        qdDirect_SQL_query = {};
        Close_installation();
        installation_.reset();
        folder_.reset();
    }

    void cellTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // An invalid QVariant stands for Null. It gives an empty text whatever the field's type,
        // so a Null Boolean is not shown as "No".
        QTest::newRow("Null text") << int(dao::dbText) << QVariant() << "";
        QTest::newRow("Null Boolean") << int(dao::dbBoolean) << QVariant() << "";
        QTest::newRow("Null date") << int(dao::dbDate) << QVariant() << "";
        // A time of exactly midnight is left out, and the date stands alone.
        QTest::newRow("date at midnight") << int(dao::dbDate) << QVariant(At(0, 0)) << "07/03/2026";
        QTest::newRow("date at 14:30") << int(dao::dbDate) << QVariant(At(14, 30)) << "07/03/2026 14:30";
        // The seconds decide whether the time is shown but are not shown themselves: 00:00:30 is
        // not midnight, so the text ends in "00:00".
        QTest::newRow("30 seconds past midnight") << int(dao::dbDate) << QVariant(At(0, 0, 30)) << "07/03/2026 00:00";
        // Whole numbers keep a place for the sign in front, blank or minus, and have two blanks
        // after them. Thus 5 gives " 5  " and -5 gives "-5  ".
        QTest::newRow("Integer 5") << int(dao::dbInteger) << QVariant(5) << " 5  ";
        QTest::newRow("Long -5") << int(dao::dbLong) << QVariant(-5) << "-5  ";
        QTest::newRow("Long 0") << int(dao::dbLong) << QVariant(0) << " 0  ";
        QTest::newRow("Yes") << int(dao::dbBoolean) << QVariant(true) << "Yes";
        QTest::newRow("No") << int(dao::dbBoolean) << QVariant(false) << "No";
        // Double and Currency values get none of the blanks that whole numbers have.
        QTest::newRow("Double") << int(dao::dbDouble) << QVariant(2.5) << "2.5";
        QTest::newRow("Currency") << int(dao::dbCurrency)
                                  << QVariant::fromValue(vb::Currency::FromWhole(12)) << "12";
        // Text is shown exactly as stored: outer blanks, leading zeros and commas stay, and text
        // that looks like a number or a date is not converted.
        QTest::newRow("Text") << int(dao::dbText) << QVariant(QStringLiteral(" Banda ")) << " Banda ";
        QTest::newRow("Text of digits") << int(dao::dbText) << QVariant(QStringLiteral("0014")) << "0014";
        QTest::newRow("Text with a comma") << int(dao::dbText) << QVariant(QStringLiteral("1,500")) << "1,500";
        QTest::newRow("Text like a date") << int(dao::dbText) << QVariant(QStringLiteral("5/3/2024")) << "5/3/2024";
        // A statement's binary value (randomblob) shows as text: its bytes in hex.
        QTest::newRow("binary") << int(dao::dbText) << QVariant(QByteArray("\x01\xab\x00\xff", 4)) << "01AB00FF";
        // A computed column's later values may be of another kind than its first: each is shown by its own type.
        QTest::newRow("text among numbers") << int(dao::dbLong) << QVariant(QStringLiteral("late")) << "late";
        QTest::newRow("number among texts") << int(dao::dbText) << QVariant(7) << " 7  ";
        QTest::newRow("date among numbers") << int(dao::dbLong) << QVariant(At(14, 30)) << "07/03/2026 14:30";
    }
    void cellTexts()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(Cell_text(type, value), text);
    }

    // Checks the arithmetic without a window. The page count rounds up, so 1000 rows fill one page
    // and row 1001 starts a second.
    void pageCountsAndLabels()
    {
        QCOMPARE(Page_count(1), std::int16_t(1));
        QCOMPARE(Page_count(1000), std::int16_t(1));
        QCOMPARE(Page_count(1001), std::int16_t(2));
        // 32767 pages is the most a 16-bit page number can hold. One row more would need page
        // 32768, which raises a run-time error instead of wrapping round.
        QCOMPARE(Page_count(32767000), std::int16_t(32767));
        QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, Page_count(32767001));
        // The offset is the number of records before the page: (34 - 1) * 1000 = 33000. That is
        // already more than 16 bits can hold, so the offset needs a wider type than the page
        // number.
        QCOMPARE(Page_offset(34), 33000);
        QCOMPARE(Page_offset(32767), 32766000);
        // Each number brings a blank for its sign, hence the two blanks before 2 and before 5.
        QCOMPARE(Page_caption(2, 5), QStringLiteral("Page  2 of  5"));
        QCOMPARE(Row_number_text(7), QStringLiteral(" 7 "));
        // Both widths fit 80 for each character plus 80 more: 1 character gives 160, and the 10 of
        // "Book numbr" give 880.
        QCOMPARE(Column_width(QStringLiteral("N")), 160);
        QCOMPARE(Column_width(QStringLiteral("Book numbr")), 880);
    }

    void columnsTakeTheFieldsNamesWidthsAndAlignments()
    {
        Add_book(dbMain, 1, "Rain", "Banda", 150, true, "0014");
        // The book number is selected twice, once under its own name and once as N, to show that
        // an alias becomes the heading.
        Run(QStringLiteral("SELECT [BOOK TITLE], [DATE REGISTERED], [BOOK NUMBER], [LOANABLE], [BOOK NUMBER] AS N "
                           "FROM [BOOKS TABLE]"));
        frmSQL_results window;
        window.Load();
        // Five fields and the column of row numbers make 6 columns. The rows are 1000 and the
        // heading, even though the result has a single record.
        QCOMPARE(window.Grid1->Cols(), 6);
        QCOMPARE(window.Grid1->Rows(), 1001);
        QCOMPARE(window.Grid1->TextMatrix(0, 1), QStringLiteral("Book Title"));
        QCOMPARE(window.Grid1->TextMatrix(0, 5), QStringLiteral("N"));
        // The alignment goes by the field's type: text left top, dates left bottom, numbers and
        // Booleans left centre.
        QCOMPARE(window.Grid1->ColAlignment(1), ui::flexAlignLeftTop);
        QCOMPARE(window.Grid1->ColAlignment(2), ui::flexAlignLeftBottom);
        QCOMPARE(window.Grid1->ColAlignment(3), ui::flexAlignLeftCenter);
        QCOMPARE(window.Grid1->ColAlignment(4), ui::flexAlignLeftCenter);
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral("Rain"));
        QCOMPARE(window.Grid1->TextMatrix(1, 3), QStringLiteral(" 1  "));
        QCOMPARE(window.Grid1->TextMatrix(1, 4), QStringLiteral("Yes"));
        // Rows past the last record stay empty but keep their row numbers, up to 1000.
        QCOMPARE(window.Grid1->TextMatrix(2, 1), QString());
        QCOMPARE(window.Grid1->TextMatrix(1000, 0), QStringLiteral(" 1000 "));
        QCOMPARE(window.HelpContext(), 42100L);
        QCOMPARE(window.windowTitle(), QStringLiteral("SQL Result"));
    }

    void pagesOf1000Rows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("1000 rows") << 1000 << 1;
        QTest::newRow("1001 rows") << 1001 << 2;
    }
    void pagesOf1000Rows()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        Add_main_log_rows(rows);
        // The ORDER BY is needed: without it SQL promises no order, and the cells compared below
        // could hold other books.
        Run(QStringLiteral("SELECT [BOOK NUMBER], [EXTRA DATE] FROM [MAIN LOG] ORDER BY [BOOK NUMBER]"));
        frmSQL_results window;
        window.Load();
        QCOMPARE(window.Total_pages(), std::int16_t(pages));
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  1 of  %1").arg(pages));
        QVERIFY(!window.cmdBack->isEnabled());
        QCOMPARE(window.cmdNext->isEnabled(), pages > 1);
        QCOMPARE(window.Grid1->TextMatrix(1000, 1), QStringLiteral(" 1000  "));
        // A single page has nothing further to turn to; the checks below need a second one.
        if (pages == 1)
            return;
        window.cmdNext->click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  2 of  2"));
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral(" 1001  "));
        // Page 2 has one record here. Row 2 held book 2 on page 1, so this shows that the old
        // texts are removed when a shorter page is written.
        QCOMPARE(window.Grid1->TextMatrix(2, 1), QString());
        // Row numbers count within the page: the second row of page 2 is labelled 2, not 1002.
        QCOMPARE(window.Grid1->TextMatrix(2, 0), QStringLiteral(" 2 "));
        QCOMPARE(window.Grid1->TextMatrix(1000, 0), QStringLiteral(" 1000 "));
        QVERIFY(window.cmdBack->isEnabled());
        // Next is now disabled, and Qt's click() does nothing on a disabled button. The handler is
        // therefore called directly to reach its beep.
        QVERIFY(!window.cmdNext->isEnabled());
        // At the end Next only beeps.
        window.cmdNext_Click();
        QCOMPARE(feedback_->beeps, 1);
        QCOMPARE(window.Current_page(), std::int16_t(2));
    }

    void page34AndLaterShowTheirOwnRows()
    {
        // 34500 rows make 34 full pages and a 35th with 500 rows, which takes the offsets past
        // 32767.
        Add_main_log_rows(34500);
        Run(QStringLiteral("SELECT [BOOK NUMBER] FROM [MAIN LOG] ORDER BY [BOOK NUMBER]"));
        frmSQL_results window;
        window.Load();
        QCOMPARE(window.Total_pages(), std::int16_t(35));
        // The window starts on page 1, so 33 clicks lead to page 34.
        for (int page = 2; page <= 34; ++page)
            window.cmdNext->click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  34 of  35"));
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral(" 33001  "));
        QCOMPARE(window.Grid1->TextMatrix(1000, 1), QStringLiteral(" 34000  "));
        window.cmdNext->click();
        // Page 35 starts after 34000 records, so its row 500 is record 34500 and row 501 is empty.
        QCOMPARE(window.Grid1->TextMatrix(500, 1), QStringLiteral(" 34500  "));
        QCOMPARE(window.Grid1->TextMatrix(501, 1), QString());
        // Back counts the offset again from the first record.
        window.cmdBack->click();
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral(" 33001  "));
        // Row 501 was empty on page 35 and must be filled again on the way back: 33000 + 501 =
        // 33501.
        QCOMPARE(window.Grid1->TextMatrix(501, 1), QStringLiteral(" 33501  "));
        QVERIFY(boxes_->Shown().isEmpty());
    }

    // A computed column is typed by its first page; the values of the next page are texts: Next shows them as they
    // are, under the label of the page shown.
    void aComputedColumnShowsTheValuesOfAnotherTypeOnALaterPage()
    {
        // Page 2 gets the ten books 1001 to 1010, exactly those for which the IIF gives text. Page
        // 1 has numbers only.
        Add_main_log_rows(1010);
        Run(QStringLiteral("SELECT IIF([BOOK NUMBER] > 1000, 'late', [BOOK NUMBER]) AS K FROM [MAIN LOG] ORDER BY [BOOK NUMBER]"));
        frmSQL_results window;
        window.Load();
        QCOMPARE(window.Grid1->TextMatrix(1000, 1), QStringLiteral(" 1000  "));
        window.cmdNext->click();
        QVERIFY(boxes_->Shown().isEmpty());
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  2 of  2"));
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral("late"));
        QCOMPARE(window.Grid1->TextMatrix(10, 1), QStringLiteral("late"));
        QCOMPARE(window.Grid1->TextMatrix(11, 1), QString());
        window.cmdBack->click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  1 of  2"));
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral(" 1  "));
    }

    void aNullAfterTextLeavesTheCellEmpty()
    {
        using namespace schema::main_log;
        dao::DefaultWorkspace().BeginTrans();
        dao::Recordset log = dbTransactions.OpenRecordset(TABLE);
        // Only book 1 gets a subscriber ID. With 1001 rows, page 2 holds a single record, and its
        // ID is Null.
        for (int book = 1; book <= 1001; ++book) {
            QVariantMap fields{{DATE, At(10, 30)}, {TYPE, 1}, {BOOK_NUMBER, book}};
            if (book == 1)
                fields.insert(SUBSCRIBER_ID, QStringLiteral("00001ABC"));
            Add_row(log, fields);
        }
        log.Close();
        dao::DefaultWorkspace().CommitTrans();
        Run(QStringLiteral("SELECT [SUBSCRIBER ID] FROM [MAIN LOG] ORDER BY [BOOK NUMBER]"));
        frmSQL_results window;
        window.Load();
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral("00001ABC"));
        QCOMPARE(window.Grid1->TextMatrix(2, 1), QString());
        // Going back writes "00001ABC" into cell (1, 1) again, so the last Next must empty a cell
        // that held text a moment before.
        window.cmdNext->click();
        window.cmdBack->click();
        window.cmdNext->click();
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QString());
    }

    // The user may widen a column (that a column is as wide as its name and the page's values, a one-letter alias
    // over book numbers, the Main log's dates and types, is checked with every other window's).
    void columnsMayBeWidened()
    {
        Add_main_log_rows(1);
        Run(QStringLiteral("SELECT [BOOK NUMBER] AS N FROM [MAIN LOG]"));
        frmSQL_results window;
        window.Load();
        QVERIFY(window.Grid1->AllowUserResizing());
    }

    // The Help button shows the help picture, not a warning-red one.
    void theHelpButtonShowsTheHelpPicture()
    {
        // No statement is run and Load is not called, so the picture must be in place once the
        // window is constructed.
        frmSQL_results window;
        QVERIFY(test_support::Shows_help_picture(*window.cmdHelp));
    }

    // Every page opens on its first row, however many rows it writes.
    void aPageOpensOnItsFirstRow()
    {
        // 2500 rows make three pages, so page 2 is full and writes all 1000 rows before its top
        // row is checked.
        Add_main_log_rows(2500);
        Run(QStringLiteral("SELECT [BOOK NUMBER] FROM [MAIN LOG] ORDER BY [BOOK NUMBER]"));
        frmSQL_results window;
        window.Load();
        window.show();
        // Waits until the window is on the screen, so that the top row is read from a grid that is
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Grid1->TopRow(), 1);
        QCOMPARE(window.Grid1->Row(), 1);
        window.cmdNext->click();
        QCOMPARE(window.Grid1->TopRow(), 1);
        QCOMPARE(window.Grid1->TextMatrix(1, 1), QStringLiteral(" 1001  "));
    }

    void aLowWindowKeepsTheGridHeight()
    {
        frmSQL_results window;
        Resize(window, 500, 400);
        const int height = window.Grid1->height();
        QVERIFY(height > 0);
        // A height of 20 leaves no room for the grid, so it keeps its former height while its
        // width still follows the window to 600.
        Resize(window, 600, 20);
        QCOMPARE(window.Grid1->height(), height);
        QCOMPARE(window.Grid1->width(), 600);
    }

private:
    // Optional members let init and cleanup choose when each object is made and destroyed, since
    // one test object serves all the tests.
    std::optional<QTemporaryDir> folder_;
    std::optional<Installation> installation_;
    std::optional<ui::testing::ScriptedBoxes> boxes_;
    std::optional<ui::testing::RecordedFeedback> feedback_;
};

QTEST_MAIN(TestResultPages)
#include "tst_result_pages.moc"
