// The SQL console's SELECT over a Main log of 1 000 000 rows: the time from Execute to the first page shown (the
// statement run through the console's guard, then the result window as Execute opens it: its grid set up, the rows
// counted, page 1 read and written into the grid) and to the last page (the same, then page 1000 shown as Next
// shows a page), against the same statement stepped with raw SQLite (prepared, stepped to its end for the count,
// the rows of the same pages read as text), the two sides run in turn. Prints the median times and their ratios.
#include "Bench_timing.h"
#include "Main_log_rows.h"
#include "Plain_sqlite.h"
#include "Temporary_installation.h"

#include "Result_pages.h"
#include "Statement_run.h"
#include "frmSQL_results.h"

#include "Shared_databases.h"

#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

using namespace sheld;

constexpr int ROWS = 1000000;
const QString STATEMENT = QStringLiteral("SELECT * FROM [MAIN LOG]");
const char* const RAW_STATEMENT = "SELECT * FROM \"Main log\"";

// The Main log's rows (see bench::Fill_main_log), and both databases open again as the console has them.
void Open_main_log(const testing::Installation& files)
{
    bench::Fill_main_log(files, ROWS);
    dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
}

// Execute, then the result window with page 1 and, for the last page, page 1000; the rows of the page shown.
int Console_page(bool last)
{
    using namespace querydesk;
    if (!Run_SQL(STATEMENT).value)
        std::abort();
    frmSQL_results results;
    results.Load();
    if (last)
        results.Show_page(results.Total_pages());
    int shown = 0;
    while (shown < PAGE_ROWS && !results.Grid1->TextMatrix(shown + 1, 1).isEmpty())
        ++shown;
    return shown;
}

bool Is_shown(int row, bool last)
{
    return row < querydesk::PAGE_ROWS || (last && row >= ROWS - querydesk::PAGE_ROWS);
}

// The same statement stepped with raw SQLite to its end for the count, the rows of page 1 and, for the last page,
// of page 1000 read as text.
int Raw_page(sqlite3* db, bool last)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, RAW_STATEMENT, -1, &select, nullptr) != SQLITE_OK)
        bench::Fail(db, "prepare the statement");
    const int columns = sqlite3_column_count(select);
    int row = 0;
    int read = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        if (Is_shown(row, last)) {
            for (int c = 0; c < columns; ++c)
                (void)sqlite3_column_text(select, c);
            ++read;
        }
        ++row;
    }
    if (step != SQLITE_DONE)
        bench::Fail(db, "step the statement");
    if (sqlite3_finalize(select) != SQLITE_OK)
        bench::Fail(db, "finish the statement");
    return read;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Temporary_installation installation(
        {.books = 10, .subscribers = 10, .loans = 0, .requests = 0, .deregistered_books = 0, .terminated_subscriptions = 0});
    Open_main_log(installation.Files());
    sqlite3* raw = bench::Open_plain_database(installation.Files().transactions_database, SQLITE_OPEN_READONLY);
    int first_shown = 0;
    int last_shown = 0;
    int raw_read = 0;
    const bench::Paired_medians first = bench::Medians_in_turn(
        7, [&] { first_shown = Console_page(false); }, [&] { raw_read = Raw_page(raw, false); });
    std::printf("%d rows, first page (%d rows): console %8.1f ms, raw SQLite %8.1f ms; ", ROWS, first_shown,
                first.layer_ms, first.plain_ms);
    bench::Print_ratio(first.layer_ms, first.plain_ms, "2");
    const bench::Paired_medians last = bench::Medians_in_turn(
        7, [&] { last_shown = Console_page(true); }, [&] { raw_read = Raw_page(raw, true); });
    std::printf("%d rows, last page (%d rows): console %8.1f ms, raw SQLite %8.1f ms; ", ROWS, last_shown,
                last.layer_ms, last.plain_ms);
    bench::Print_ratio(last.layer_ms, last.plain_ms, "2");
    if (sqlite3_close(raw) != SQLITE_OK)
        bench::Fail(raw, "close the transactions database");
    querydesk::rsSQL_result.Close();
    testing::Close_installation();
    const bool all_read = first_shown == querydesk::PAGE_ROWS && last_shown == querydesk::PAGE_ROWS &&
                          raw_read == 2 * querydesk::PAGE_ROWS;
    return all_read ? 0 : 1;
}
