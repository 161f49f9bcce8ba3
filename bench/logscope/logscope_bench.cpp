// The log viewer's paging and filtering on a Main log of 1 000 000 rows and of 10 000 rows: opening the view's
// whole log (the rows counted once), jumping to the last page and reading it as the grid shows it, and a filter
// on one subscriber through the view's stored query. Prints the times and the ratio of the last-page jump on
// 1 000 000 rows to the same on 10 000 rows: a jump that walked over the skipped rows would grow a hundredfold.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Main_log_rows.h"
#include "Temporary_installation.h"

#include "Log_filter.h"
#include "Log_pages.h"
#include "Log_view.h"
#include "Log_viewer_state.h"

#include "Schema_names.h"
#include "Shared_databases.h"

#include <QCoreApplication>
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
};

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
    Close_viewer_state();
    testing::Close_installation();
    return times;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Times small = Measure(sheld::bench::Sized(10000, 200));
    const Times large = Measure(sheld::bench::Sized(1000000, 2000));
    std::printf("last-page jump, 1 000 000 rows against 10 000 rows: ");
    sheld::bench::Print_ratio(large.last_page_ms, small.last_page_ms, "3");
    return 0;
}
