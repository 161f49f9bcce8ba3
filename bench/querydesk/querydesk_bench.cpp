// The SQL console and the report writer over large results: a Main log of 1 001 000 rows read whole, the same log
// grouped by book (1 000 000 groups), a join of every book with every subscriber and an accidental cross join of the
// books with the loans. For each, the time from Execute to the first page shown (the statement run through the
// console's guard, then the result window as Execute opens it: its grid set up, the rows counted, page 1 read and
// written into the grid), to the last page (the same, then the last page shown as Next shows a page) and to a
// whole forward read (every field of every row, as a columnar report reads it), against the same statement with raw
// SQLite (prepared, stepped to its end for the count, the rows of the same pages read as text; or stepped once, every
// column read as text), the two sides run in turn; and how far each raises the peak resident memory. Then, with a desk
// at another station committing a loan across both files every 200 ms, the console opens each result, shows its
// first, 9th and last pages and reads it whole, and the report writer opens the grouped log as its session query and
// measures its fields (a whole read): the desk's longest wait and its refusals are printed, after those of the desk
// alone (what the disk and the machine's load add to each commit).
//
// Sizes: 4450 books, 100 subscribers and 1000 loans (joins of 445 000 and 4 450 000 rows), five rounds; with
// QUERYDESK_BENCH_SIZE=large, 50 000 books, 100 subscribers and 900 loans (joins of 5 000 000 and 45 000 000 rows),
// one round. In the test suite's tiny run (see Bench_size.h), 120 books, 10 subscribers and 20 loans, one round.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Desk_writer.h"
#include "Main_log_rows.h"
#include "Peak_memory.h"
#include "Plain_sqlite.h"
#include "Temporary_installation.h"

#include "Query_source.h"
#include "Report_fields.h"
#include "Result_pages.h"
#include "Statement_run.h"
#include "frmSQL_results.h"

#include "Shared_databases.h"

#include "platform/ui/flex_grid.h"
#include "platform/vb/local_zone.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <thread>

namespace {

using namespace sheld;

const int LOG_ROWS = bench::Sized(1000000, 2000);
// The result window numbers its pages in 16 bits: a larger result opens to the "Overflow" box.
constexpr long MOST_ROWS_SHOWN = 32767L * querydesk::PAGE_ROWS;

struct Bench_size {
    int books;
    int subscribers;
    int loans;
    int rounds;
};

Bench_size Size_asked()
{
    if (bench::Tiny_run())
        return {120, 10, 20, 1};   // the cross join still spans more than a page, as the page checks assume
    if (qgetenv("QUERYDESK_BENCH_SIZE") == "large")
        return {50000, 100, 900, 1};
    return {4450, 100, 1000, 5};
}

// A statement as typed into the console, the same in SQLite's words, and the rows of its result (counted first).
struct Statement_case {
    const char* name;
    QString statement;
    const char* raw_statement;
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

// Execute, then pages 1, 9 (where there is one) and the last, then every row read: what a user does with a result.
void Console_session(const QString& statement)
{
    using namespace querydesk;
    if (!Run_SQL(statement).value)
        std::abort();
    // A result of more pages than a page number holds opens to the "Overflow" box: it is counted, then read whole.
    if (rsSQL_result.RecordCount() <= MOST_ROWS_SHOWN) {
        frmSQL_results results;
        results.Load();
        if (results.Total_pages() >= 9)
            results.Show_page(9);
        results.Show_page(results.Total_pages());
    }
    for (rsSQL_result.MoveFirst(); !rsSQL_result.Eof(); rsSQL_result.MoveNext()) {
        for (int f = 0; f < rsSQL_result.FieldCount(); ++f)
            (void)rsSQL_result.Fields(f).Value();
    }
    rsSQL_result.Close();
}

// The report writer: the statement opened as the session query, then its fields measured for the report (every
// value of every row read); the rows read.
long Report_whole_read(const QString& statement)
{
    QString text = statement;
    if (!report::Open_report_query(text).value)
        std::abort();
    (void)report::Report_fields::Measure(report::rsReport_query);
    const long rows = report::rsReport_query.RecordCount();
    report::rsReport_query.Close();
    return rows;
}

// The desk's figures over the work: its longest wait, its commits and refusals.
void Print_desk_waits(bench::Desk_writer& desk, const char* name, const char* work, const std::function<void()>& run)
{
    desk.Start();
    run();
    desk.Stop();
    std::printf("%-16s desk committing every 200 ms while %s: %d commits, %d refused, longest wait %.0f ms "
                "(target: none refused, at most 500 ms)\n",
                name, work, desk.Commits(), desk.Refused(), desk.Worst_wait_ms());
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

// A whole read by the program (`read` gives the rows read) against raw SQLite stepping the statement once, run in
// turn: prints the times and their ratio; whether both read every row.
bool Print_whole_read(const Statement_case& statement, const char* reader, int rounds, sqlite3* raw,
                      long (*read)(const QString&))
{
    long layer_rows = 0;
    long raw_rows = 0;
    const bench::Paired_medians whole = bench::Medians_in_turn(
        rounds, [&] { layer_rows = read(statement.statement); },
        [&] { raw_rows = Raw_whole_read(raw, statement.raw_statement); });
    std::printf("%-16s %ld rows, whole read: %s %8.1f ms, raw SQLite %8.1f ms; ", statement.name, statement.rows, reader,
                whole.layer_ms, whole.plain_ms);
    bench::Print_ratio(whole.layer_ms, whole.plain_ms, "2");
    return layer_rows == statement.rows && raw_rows == statement.rows;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it is measured
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::PinLocalZone(); // as every program does as it starts (ui::Application)
    QApplication app(argc, argv);
    const Bench_size size = Size_asked();
    bench::Temporary_installation installation({.books = size.books, .subscribers = size.subscribers, .loans = size.loans,
                                                .requests = 0, .deregistered_books = 0, .terminated_subscriptions = 0});
    Open_main_log(installation.Files());
    sqlite3* raw_main = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);
    sqlite3* raw_log = bench::Open_plain_database(installation.Files().transactions_database, SQLITE_OPEN_READONLY);
    Statement_case cases[] = {
        {"Main log", QStringLiteral("SELECT * FROM [MAIN LOG]"), "SELECT * FROM \"Main log\""},
        {"Main log by book", QStringLiteral("SELECT [Book number], Count(*) AS Loans, Max([Date]) AS Latest FROM [Main log] GROUP BY [Book number]"),
         "SELECT \"Book number\", count(*), max(\"Date\") FROM \"Main log\" GROUP BY \"Book number\""},
        {"join", QStringLiteral("SELECT * FROM [Books Table], [Subscriber table]"), "SELECT * FROM \"Books Table\", \"Subscriber table\""},
        {"cross join", QStringLiteral("SELECT * FROM [Books Table], [Books borrowed table]"),
         "SELECT * FROM \"Books Table\", \"Books borrowed table\""},
    };
    bool all_read = true;
    for (Statement_case& statement : cases) {
        sqlite3* raw = QByteArray(statement.raw_statement).contains("Main log") ? raw_log : raw_main;
        statement.rows = Raw_count(raw, statement.raw_statement);
        if (statement.rows > MOST_ROWS_SHOWN) {
            // No page to show: Execute (the statement run and counted) against raw SQLite's count by stepping.
            const bench::Paired_medians times = bench::Medians_in_turn(
                size.rounds, [&] { querydesk::Run_SQL(statement.statement); }, [&] { Raw_page(raw, statement, false); });
            std::printf("%-16s %ld rows, Execute (more pages than the window numbers): console %8.1f ms, raw SQLite %8.1f ms; ",
                        statement.name, statement.rows, times.layer_ms, times.plain_ms);
            bench::Print_ratio(times.layer_ms, times.plain_ms, "2");
        }
        for (const bool last : {false, true}) {
            if (statement.rows > MOST_ROWS_SHOWN)
                break;
            int shown = 0;
            int raw_read = 0;
            const bench::Paired_medians times = bench::Medians_in_turn(
                size.rounds, [&] { shown = Console_page(statement.statement, last); },
                [&] { raw_read = Raw_page(raw, statement, last); });
            std::printf("%-16s %ld rows, %s page (%d rows): console %8.1f ms, raw SQLite %8.1f ms; ", statement.name,
                        statement.rows, last ? "last" : "first", shown, times.layer_ms, times.plain_ms);
            bench::Print_ratio(times.layer_ms, times.plain_ms, "2");
            const long last_page_rows = statement.rows - (statement.rows - 1) / querydesk::PAGE_ROWS * querydesk::PAGE_ROWS;
            all_read = all_read && shown == (last ? last_page_rows : querydesk::PAGE_ROWS) &&
                       raw_read == querydesk::PAGE_ROWS + (last ? shown : 0);
        }
        querydesk::rsSQL_result.Close();
        if (statement.rows <= MOST_ROWS_SHOWN) {
            const double growth = bench::Peak_memory_growth_mb([&] { Console_page(statement.statement, true); });
            querydesk::rsSQL_result.Close();
            std::printf("%-16s peak memory growth for the first and last pages: %.1f MB (target under 100 MB)\n",
                        statement.name, growth);
        }
        // A whole forward read: the statement runs about once whatever the result's size.
        all_read = Print_whole_read(statement, "console", std::min(size.rounds, 3), raw, Console_whole_read) && all_read;
        querydesk::rsSQL_result.Close();
        const double whole_growth = bench::Peak_memory_growth_mb([&] { Console_whole_read(statement.statement); });
        querydesk::rsSQL_result.Close();
        std::printf("%-16s peak memory growth for a whole forward read: %.1f MB (target under 100 MB)\n", statement.name,
                    whole_growth);
    }
    // The report writer reads the grouped log whole as it measures the fields for a report.
    const Statement_case& grouped = cases[1];
    all_read = Print_whole_read(grouped, "report writer", std::min(size.rounds, 3), raw_log, Report_whole_read) && all_read;
    // Another station's desk meanwhile.
    bench::Desk_writer desk(installation.Files().main_database, installation.Files().transactions_database);
    // The desk's own commits, with no reader: what the disk and the machine's load add to every wait below.
    Print_desk_waits(desk, "(alone)", "nothing else reads", [] { std::this_thread::sleep_for(std::chrono::seconds(3)); });
    for (const Statement_case& statement : cases)
        Print_desk_waits(desk, statement.name, "the console opens, pages 1, 9 and last, reads whole",
                         [&] { Console_session(statement.statement); });
    Print_desk_waits(desk, grouped.name, "the report writer opens and reads whole", [&] { Report_whole_read(grouped.statement); });
    if (sqlite3_close(raw_main) != SQLITE_OK)
        bench::Fail(raw_main, "close the main database");
    if (sqlite3_close(raw_log) != SQLITE_OK)
        bench::Fail(raw_log, "close the transactions database");
    testing::Close_installation();
    return all_read ? 0 : 1;
}
