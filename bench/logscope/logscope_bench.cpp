// The log viewer's paging and filtering on a Main log of 1 000 000 rows and of 10 000 rows: opening the view's
// whole log (the rows counted once), jumping to the last page and reading it as the grid shows it, and a filter
// on one subscriber through the view's stored query. Prints the times and the ratio of the last-page jump on
// 1 000 000 rows to the same on 10 000 rows: a jump that walked over the skipped rows would grow a hundredfold.
#include "Bench_timing.h"
#include "Plain_sqlite.h"
#include "Temporary_installation.h"

#include "Log_filter.h"
#include "Log_pages.h"
#include "Log_view.h"
#include "Log_viewer_state.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include <QCoreApplication>
#include <cstdio>
#include <sqlite3.h>

namespace {

using namespace sheld;

constexpr int SUBSCRIBERS = 20000;

// `rows` Main log rows, loans of books 1, 2, ... by subscribers S0000000 to S0019999 in turn, written by one
// plain statement (the layer's writes are not what is measured).
void Fill_main_log(const testing::Installation& files, int rows)
{
    testing::Close_installation();
    sqlite3* db = bench::Open_plain_database(files.transactions_database, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* insert = nullptr;
    const char* sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
        "INSERT INTO \"Main log\" (\"Date\", \"Subscriber id\", \"Type\", \"Book number\", \"Amount\", \"Extra date\") "
        "SELECT ?2, printf('S%07d', i % ?3), ?4, i, 1.5, ?2 + 14 FROM n";
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) != SQLITE_OK)
        bench::Fail(db, "prepare the rows");
    sqlite3_bind_int(insert, 1, rows);
    sqlite3_bind_double(insert, 2, bench::Today_serial());
    sqlite3_bind_int(insert, 3, SUBSCRIBERS);
    sqlite3_bind_int(insert, 4, LOG_BORROW);
    if (sqlite3_step(insert) != SQLITE_DONE)
        bench::Fail(db, "write the rows");
    sqlite3_finalize(insert);
    sqlite3_close(db);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
    logscope::qdMain_query = dbTransactions.QueryDefs(schema::queries::MAIN_QUERY);
}

struct Times {
    double open_ms = 0;
    double last_page_ms = 0;
    double filter_ms = 0;
};

Times Measure(int rows)
{
    using namespace logscope;
    bench::Temporary_installation installation(
        {.books = 10, .subscribers = 10, .loans = 0, .requests = 0, .deregistered_books = 0, .terminated_subscriptions = 0});
    Fill_main_log(installation.Files(), rows);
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
    Close_viewer_state();
    testing::Close_installation();
    return times;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Times small = Measure(10000);
    const Times large = Measure(1000000);
    std::printf("last-page jump, 1 000 000 rows against 10 000 rows: ");
    sheld::bench::Print_ratio(large.last_page_ms, small.last_page_ms, "3");
    return 0;
}
