// The SQL console over large results: a Main log of 1 001 000 rows read whole, the same log grouped by book
// (1 000 000 groups) and an accidental cross join of 4450 books with 1000 loans (4 450 000 rows). For each, the
// time from Execute to the first page shown (the statement run through the console's guard, then the result window
// as Execute opens it: its grid set up, the rows counted, page 1 read and written into the grid) and to the last
// page (the same, then the last page shown as Next shows a page), against the same statement stepped with raw
// SQLite (prepared, stepped to its end for the count, the rows of the same pages read as text), the two sides run
// in turn; and how far one Execute with its last page raises the peak resident memory. Then the grouped log read
// whole forward, every field of every row as a columnar report reads it, against raw SQLite stepping it once.
// Prints the median times, their ratios and the memory growth.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Main_log_rows.h"
#include "Peak_memory.h"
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

const int LOG_ROWS = bench::Sized(1000000, 2000);
const int BOOKS = bench::Sized(4450, 120);   // tiny: the cross join still spans pages
const int LOANS = bench::Sized(1000, 20);

// A statement as typed into the console, the same in SQLite's words, and the rows of its result (counted first).
struct Statement_case {
    const char* name;
    QString statement;
    const char* raw_statement;
    double target_memory_mb;   // 0: none
    long rows = 0;
};

// The Main log's rows (see bench::Fill_main_log), and both databases open again as the console has them.
void Open_main_log(const testing::Installation& files)
{
    bench::Fill_main_log(files, LOG_ROWS);
    dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
}

// Execute, then the result window with page 1 and, for the last page, the last page; the rows of the page shown.
int Console_page(const QString& statement, bool last)
{
    using namespace querydesk;
    if (!Run_SQL(statement).value)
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

bool Is_shown(long row, long rows, bool last)
{
    return row < querydesk::PAGE_ROWS || (last && row >= (rows - 1) / querydesk::PAGE_ROWS * querydesk::PAGE_ROWS);
}

// The same statement stepped with raw SQLite to its end for the count, the rows of page 1 and, for the last page,
// of the last page read as text.
int Raw_page(sqlite3* db, const Statement_case& statement, bool last)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, statement.raw_statement, -1, &select, nullptr) != SQLITE_OK)
        bench::Fail(db, "prepare the statement");
    const int columns = sqlite3_column_count(select);
    long row = 0;
    int read = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        if (Is_shown(row, statement.rows, last)) {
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

// Execute, then every field of every row read in order, as a columnar report prints the result; the rows read.
long Console_whole_read(const QString& statement)
{
    using namespace querydesk;
    if (!Run_SQL(statement).value)
        std::abort();
    long rows = 0;
    for (; !rsSQL_result.Eof(); rsSQL_result.MoveNext(), ++rows) {
        for (int f = 0; f < rsSQL_result.FieldCount(); ++f)
            (void)rsSQL_result.Fields(f).Value();
    }
    return rows;
}

// The same statement stepped once with raw SQLite, every column of every row read as text; the rows read.
long Raw_whole_read(sqlite3* db, const char* statement)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, statement, -1, &select, nullptr) != SQLITE_OK)
        bench::Fail(db, "prepare the statement");
    const int columns = sqlite3_column_count(select);
    long rows = 0;
    int step = SQLITE_ROW;
    for (; (step = sqlite3_step(select)) == SQLITE_ROW; ++rows) {
        for (int c = 0; c < columns; ++c)
            (void)sqlite3_column_text(select, c);
    }
    if (step != SQLITE_DONE)
        bench::Fail(db, "step the statement");
    if (sqlite3_finalize(select) != SQLITE_OK)
        bench::Fail(db, "finish the statement");
    return rows;
}

// The rows of the statement's result, counted with raw SQLite.
long Raw_count(sqlite3* db, const char* statement)
{
    sqlite3_stmt* count = nullptr;
    const QByteArray sql = QByteArray("SELECT count(*) FROM (") + statement + ')';
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &count, nullptr) != SQLITE_OK || sqlite3_step(count) != SQLITE_ROW)
        bench::Fail(db, "count the rows");
    const long rows = long(sqlite3_column_int64(count, 0));
    if (sqlite3_finalize(count) != SQLITE_OK)
        bench::Fail(db, "finish the count");
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it is measured
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Temporary_installation installation({.books = BOOKS, .subscribers = 100, .loans = LOANS, .requests = 0,
                                                .deregistered_books = 0, .terminated_subscriptions = 0});
    Open_main_log(installation.Files());
    sqlite3* raw_main = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);
    sqlite3* raw_log = bench::Open_plain_database(installation.Files().transactions_database, SQLITE_OPEN_READONLY);
    Statement_case cases[] = {
        {"Main log", QStringLiteral("SELECT * FROM [MAIN LOG]"), "SELECT * FROM \"Main log\"", 0},
        {"Main log by book", QStringLiteral("SELECT [Book number], Count(*) AS Loans, Max([Date]) AS Latest FROM [Main log] GROUP BY [Book number]"),
         "SELECT \"Book number\", count(*), max(\"Date\") FROM \"Main log\" GROUP BY \"Book number\"", 0},
        {"cross join", QStringLiteral("SELECT * FROM [Books Table], [Books borrowed table]"),
         "SELECT * FROM \"Books Table\", \"Books borrowed table\"", 100},
    };
    bool all_read = true;
    for (Statement_case& statement : cases) {
        sqlite3* raw = QByteArray(statement.raw_statement).contains("Main log") ? raw_log : raw_main;
        statement.rows = Raw_count(raw, statement.raw_statement);
        for (const bool last : {false, true}) {
            int shown = 0;
            int raw_read = 0;
            const bench::Paired_medians times = bench::Medians_in_turn(
                5, [&] { shown = Console_page(statement.statement, last); }, [&] { raw_read = Raw_page(raw, statement, last); });
            std::printf("%-16s %ld rows, %s page (%d rows): console %8.1f ms, raw SQLite %8.1f ms; ", statement.name,
                        statement.rows, last ? "last" : "first", shown, times.layer_ms, times.plain_ms);
            bench::Print_ratio(times.layer_ms, times.plain_ms, last ? "none" : "2");
            const long last_page_rows = statement.rows - (statement.rows - 1) / querydesk::PAGE_ROWS * querydesk::PAGE_ROWS;
            all_read = all_read && shown == (last ? last_page_rows : querydesk::PAGE_ROWS) &&
                       raw_read == querydesk::PAGE_ROWS + (last ? shown : 0);
        }
        querydesk::rsSQL_result.Close();
        const double growth = bench::Peak_memory_growth_mb([&] { Console_page(statement.statement, true); });
        querydesk::rsSQL_result.Close();
        std::printf("%-16s peak memory growth for the first and last pages: %.1f MB", statement.name, growth);
        if (statement.target_memory_mb > 0)
            std::printf(" (target under %.0f MB)", statement.target_memory_mb);
        std::printf("\n");
    }
    // A whole forward read of the grouped Main log: the statement runs a few times whatever the result's size.
    const Statement_case& grouped = cases[1];
    long layer_rows = 0;
    long raw_rows = 0;
    const bench::Paired_medians whole = bench::Medians_in_turn(
        3, [&] { layer_rows = Console_whole_read(grouped.statement); }, [&] { raw_rows = Raw_whole_read(raw_log, grouped.raw_statement); });
    std::printf("%-16s %ld rows, whole forward read: console %8.1f ms, raw SQLite %8.1f ms; ", grouped.name, grouped.rows,
                whole.layer_ms, whole.plain_ms);
    bench::Print_ratio(whole.layer_ms, whole.plain_ms, "none");
    querydesk::rsSQL_result.Close();
    const double whole_growth = bench::Peak_memory_growth_mb([&] { Console_whole_read(grouped.statement); });
    querydesk::rsSQL_result.Close();
    std::printf("%-16s peak memory growth for a whole forward read: %.1f MB\n", grouped.name, whole_growth);
    all_read = all_read && layer_rows == grouped.rows && raw_rows == grouped.rows;
    if (sqlite3_close(raw_main) != SQLITE_OK)
        bench::Fail(raw_main, "close the main database");
    if (sqlite3_close(raw_log) != SQLITE_OK)
        bench::Fail(raw_log, "close the transactions database");
    testing::Close_installation();
    return all_read ? 0 : 1;
}
