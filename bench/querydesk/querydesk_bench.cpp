// The SQL console's SELECT over a Main log of 1 000 000 rows: the time from Execute to the first page shown (the
// statement run through the console's guard, the rows counted, page 1 read and written as cell texts) and to the
// last page (the same, then page 1000), against the same statement stepped with raw SQLite to the same rows
// (prepared, stepped to its end for the count, the page's rows read). Prints both times and their ratios.
#include "Bench_timing.h"
#include "Main_log_rows.h"
#include "Plain_sqlite.h"
#include "Temporary_installation.h"

#include "Result_pages.h"
#include "Statement_run.h"

#include "Shared_databases.h"

#include <QCoreApplication>
#include <cstdio>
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

// What the result window does for a page: its rows from the first record on, each cell written as text.
int Read_page(std::int16_t page)
{
    using namespace querydesk;
    dao::Recordset& result = rsSQL_result;
    result.MoveFirst();
    if (Page_offset(page) > 0)
        result.Move(Page_offset(page));
    int read = 0;
    const int fields = result.FieldCount();
    for (; read < PAGE_ROWS && !result.Eof(); ++read) {
        for (int f = 0; f < fields; ++f) {
            const dao::Field field = result.Fields(f);
            if (Cell_text(field.Type(), field.Value()).isNull() && !field.IsNull())
                std::abort();
        }
        result.MoveNext();
    }
    return read;
}

// Execute, then the page: the statement run, the rows counted, the page read.
int Console_page(bool last)
{
    using namespace querydesk;
    if (!Run_SQL(STATEMENT).value)
        std::abort();
    rsSQL_result.MoveLast();
    const std::int16_t pages = Page_count(rsSQL_result.RecordCount());
    return Read_page(last ? pages : std::int16_t(1));
}

// The same statement stepped with raw SQLite: to its end for the count, the page's rows read.
int Raw_page(sqlite3* db, bool last)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, RAW_STATEMENT, -1, &select, nullptr) != SQLITE_OK)
        bench::Fail(db, "prepare the statement");
    const int first_row = last ? ROWS - querydesk::PAGE_ROWS : 0;
    int row = 0;
    int read = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        if (row >= first_row && row < first_row + querydesk::PAGE_ROWS) {
            for (int c = 0; c < sqlite3_column_count(select); ++c)
                (void)sqlite3_column_text(select, c);
            ++read;
        }
        ++row;
    }
    if (step != SQLITE_DONE)
        bench::Fail(db, "step the statement");
    sqlite3_finalize(select);
    return read;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    bench::Temporary_installation installation(
        {.books = 10, .subscribers = 10, .loans = 0, .requests = 0, .deregistered_books = 0, .terminated_subscriptions = 0});
    Open_main_log(installation.Files());
    sqlite3* raw = bench::Open_plain_database(installation.Files().transactions_database, SQLITE_OPEN_READONLY);
    int shown = 0;
    int raw_shown = 0;
    const double first_ms = bench::Median_milliseconds(5, [&] { shown = Console_page(false); });
    const double raw_first_ms = bench::Median_milliseconds(5, [&] { raw_shown = Raw_page(raw, false); });
    std::printf("%d rows, first page (%d rows): console %8.1f ms, raw SQLite %8.1f ms; ", ROWS, shown, first_ms,
                raw_first_ms);
    bench::Print_ratio(first_ms, raw_first_ms, "2");
    const double last_ms = bench::Median_milliseconds(5, [&] { shown = Console_page(true); });
    const double raw_last_ms = bench::Median_milliseconds(5, [&] { raw_shown = Raw_page(raw, true); });
    std::printf("%d rows, last page (%d rows): console %8.1f ms, raw SQLite %8.1f ms; ", ROWS, shown, last_ms,
                raw_last_ms);
    bench::Print_ratio(last_ms, raw_last_ms, "2");
    sqlite3_close(raw);
    querydesk::rsSQL_result.Close();
    testing::Close_installation();
    return raw_shown == querydesk::PAGE_ROWS ? 0 : 1;
}
