// The log viewer's paging and filtering on a Main log of 1 000 000 rows and of 10 000 rows: opening the view's
// whole log (the rows counted once), jumping to the last page and reading it as the grid shows it, and a filter
// on one subscriber through the view's stored query. Prints the times and the ratio of the last-page jump on
// 1 000 000 rows to the same on 10 000 rows: a jump that walked over the skipped rows would grow a hundredfold.
// Then a page step as the user makes it in the view's window (Next or Back in the middle of the log, the window
// painted, offscreen) against a program that reads the same page with plain SQLite as the view reaches it, from the
// first row forward by the page's offset (the ratio), and, as the least that plain SQLite needs, from the last row
// of the page before.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Main_log_rows.h"
#include "Plain_sqlite.h"
#include "Temporary_installation.h"

#include "Log_filter.h"
#include "Log_pages.h"
#include "Log_view.h"
#include "Log_viewer_state.h"
#include "frmLocate_pages.h"
#include "frmLog_view.h"

#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace sheld;

// The view over `rows` Main log rows (see bench::Fill_main_log).
void Open_main_log(const testing::Installation& files, int rows)
{
    bench::Fill_main_log(files, rows);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
    logscope::qdMain_query = dbTransactions.QueryDefs(schema::queries::MAIN_QUERY);
}

struct Times {
    double open_ms = 0;
    double last_page_ms = 0;
    double filter_ms = 0;
    // A page step: in the view's window, and the page read in plain SQLite by its offset and after a row.
    double view_step_ms = 0;
    double plain_by_offset_ms = 0;
    double plain_after_row_ms = 0;
};

// The view's window, opened as its first activation opens it.
class Bench_view : public logscope::frmLog_view {
public:
    using frmLog_view::frmLog_view;
    bool Open() { return FirstActivation(); }
};

// The rows of a page in plain SQLite, the statement's one parameter bound to `where`, every field of each row read
// as a program that shows it would read it.
void Read_page_in_plain_sqlite(sqlite3_stmt* page, sqlite3_int64 where)
{
    sqlite3_bind_int64(page, 1, where);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(page)) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(page); ++column) {
            if (sqlite3_column_type(page, column) == SQLITE_TEXT)
                sqlite3_column_text(page, column);
            else
                sqlite3_column_double(page, column);
        }
    }
    if (rc != SQLITE_DONE)
        bench::Fail(sqlite3_db_handle(page), "read a page");
    sqlite3_reset(page);
}

// Next and Back in turn from the middle page of the view, each step with the window painted, against plain
// SQLite reading the same pages.
void Measure_page_steps(const testing::Installation& files, Times& times)
{
    using namespace logscope;
    Bench_view window(Main_log_view());
    window.show();
    if (!window.Open())
        std::exit(1);
    // The user jumps to the middle page through the page-jump dialog.
    const int middle = std::max(1, window.Pages().Total_pages() / 2);
    frmLocate_pages& jump = frmLocate_pages::Instance(&window);
    QTimer::singleShot(0, &jump, [&jump, middle] {
        jump.txtJump_to_page->setText(QString::number(middle));
        jump.cmdOK->click();
    });
    window.cmdJump_to_page_Click();
    if (window.Pages().Current_page() != middle)
        std::exit(1);
    bool forward = true;
    sqlite3* plain = bench::Open_plain_database(files.transactions_database, SQLITE_OPEN_READONLY);
    // The log's rows are numbered from 1 in the order written, so the rows before a page are its offset.
    sqlite3_stmt* by_offset = bench::Prepare(plain, "SELECT \"Date\", \"Type\", \"Subscriber id\", \"Book number\", "
                                                    "\"Extra date\", \"Amount\" FROM \"Main log\" ORDER BY rowid "
                                                    "LIMIT 100 OFFSET ?1");
    sqlite3_stmt* after_row = bench::Prepare(plain, "SELECT \"Date\", \"Type\", \"Subscriber id\", \"Book number\", "
                                                    "\"Extra date\", \"Amount\" FROM \"Main log\" WHERE rowid > ?1 "
                                                    "ORDER BY rowid LIMIT 100");
    const sqlite3_int64 before_middle = sqlite3_int64(middle - 1) * ROWS_PER_PAGE;
    bool plain_forward = true;
    const auto plain_step = [&](sqlite3_stmt* page) {
        Read_page_in_plain_sqlite(page, plain_forward ? before_middle + ROWS_PER_PAGE : before_middle);
        plain_forward = !plain_forward;
    };
    const bench::Paired_medians steps = bench::Medians_in_turn(
        200,
        [&] {
            forward ? window.cmdNext_Click() : window.cmdBack_Click();
            forward = !forward;
            window.repaint();
        },
        [&] { plain_step(by_offset); });
    times.view_step_ms = steps.layer_ms;
    times.plain_by_offset_ms = steps.plain_ms;
    times.plain_after_row_ms = bench::Median_milliseconds(200, [&] { plain_step(after_row); });
    if (window.Grid1->Rows() != ROWS_PER_PAGE + 1)
        std::exit(1);
    sqlite3_finalize(by_offset);
    sqlite3_finalize(after_row);
    sqlite3_close(plain);
    window.cmdClose_Click();
}

Times Measure(int rows)
{
    using namespace logscope;
    bench::Temporary_installation installation(
        {.books = 10, .subscribers = 10, .loans = 0, .requests = 0, .deregistered_books = 0, .terminated_subscriptions = 0});
    Open_main_log(installation.Files(), rows);
    const Log_view& view = Main_log_view();
    Times times;
    Log_pages pages;
    times.open_ms = bench::Median_milliseconds(3, [&] { pages.Take(Open_whole_log(view)); });
    int shown = 0;
    times.last_page_ms = bench::Median_milliseconds(9, [&] {
        pages.Go_to(1);
        pages.Read_page(view.cells);
        pages.Go_to(pages.Total_pages());
        shown = int(pages.Read_page(view.cells).size());
    });
    const Filter_choice one_subscriber{{QStringLiteral("s0000042"), std::nullopt}, view.shape.codes};
    int matched = 0;
    times.filter_ms = bench::Median_milliseconds(3, [&] {
        Log_pages filtered;
        filtered.Take(Open_filter(qdMain_query, Build_filter_statement(view.shape, one_subscriber)));
        matched = int(filtered.Row_count());
        filtered.Read_page(view.cells);
    });
    std::printf("%9d rows: open the view %8.1f ms; page 1 then the last page (%d of %d, %d rows) %6.2f ms; "
                "one subscriber's %d rows %8.1f ms\n",
                rows, times.open_ms, pages.Total_pages(), pages.Total_pages(), shown, times.last_page_ms, matched,
                times.filter_ms);
    Measure_page_steps(installation.Files(), times);
    std::printf("%9d rows: a page step in the view's window, painted, %6.2f ms; the page in plain SQLite by its offset "
                "%6.2f ms, after the last row of the page before %6.3f ms\n",
                rows, times.view_step_ms, times.plain_by_offset_ms, times.plain_after_row_ms);
    Close_viewer_state();
    testing::Close_installation();
    return times;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Times small = Measure(sheld::bench::Sized(10000, 200));
    const Times large = Measure(sheld::bench::Sized(1000000, 2000));
    std::printf("last-page jump, 1 000 000 rows against 10 000 rows: ");
    sheld::bench::Print_ratio(large.last_page_ms, small.last_page_ms, "3");
    std::printf("page step in the view's window on 1 000 000 rows against the page in plain SQLite by its offset: ");
    sheld::bench::Print_ratio(large.view_step_ms, large.plain_by_offset_ms, "2");
    std::printf("(against the page read after the last row of the page before: %.1f)\n",
                large.view_step_ms / large.plain_after_row_ms);
    return 0;
}
