// Benchmark of the memory a substring search holds: a search with the empty text over an installation of
// 1 000 000 books, through the progress window's own pass, so that every book matches and the results window
// shows them all. Prints the process's resident memory before the search, with the results open and after they
// are closed, twice over, and how long the pass and the reading of its result take. Targets: under 100 MB with
// the results open, within 10 MB of the start once they are closed.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Display_formats.h"
#include "New_line.h"
#include "Peak_memory.h"
#include "Shared_databases.h"
#include "Temporary_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/search/Kept_search_result.h"
#include "main/search/frmSearch_results.h"
#include "main/substring_search/frmEmbedded_search.h"

#include "platform/os/freed_memory.h"
#include "platform/ui_dao/workspace_step_transaction.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace sheld;

namespace {

const int BOOKS = sheld::bench::Sized(1000000, 300);
constexpr int BOOK_TITLE = 6;
constexpr double MOST_WITH_RESULTS_OPEN_MB = 100;
constexpr double MOST_LEFT_AFTER_CLOSE_MB = 10;

// One pass of the window over the whole catalogue, from its start to its closing itself; its time in ms.
double Search_everything(frmEmbedded_search& window)
{
    return bench::Elapsed_milliseconds([&window] {
        if (!window.Start(QString(), BOOK_TITLE))
            std::exit(1);
        while (window.IsLoaded())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

// A search with the results open, then closed: fails when the results do not hold every book or the memory is
// over either target.
bool Measure_one_search(frmEmbedded_search& window, double start_mb, int round)
{
    const double pass_ms = Search_everything(window);
    const double open_mb = bench::Resident_memory_mb();
    const long shown = Search_results_window().Kept_result().Count();
    // The result's reading alone, as the pass did it after its row test.
    const double reading_ms =
        bench::Elapsed_milliseconds([] { Kept_search_result::Keys_of(rsSearch_results, true); });
    Search_results_window().Unload();
    const double closed_mb = bench::Resident_memory_mb();
    std::printf("search %d: the pass %.0f ms, of which reading the result about %.0f ms; %ld matches\n", round, pass_ms,
                reading_ms, shown);
    std::printf("  resident memory with the results open: %.1f MB (target under %.0f MB)\n", open_mb,
                MOST_WITH_RESULTS_OPEN_MB);
    std::printf("  resident memory after Close:           %.1f MB, %+.1f MB from the start (target within %.0f MB)\n",
                closed_mb, closed_mb - start_mb, MOST_LEFT_AFTER_CLOSE_MB);
    // The test suite's tiny run only shows that the search still finds every book: its memory judges nothing.
    const bool memory_within = open_mb < MOST_WITH_RESULTS_OPEN_MB && closed_mb - start_mb <= MOST_LEFT_AFTER_CLOSE_MB;
    return shown == BOOKS && (memory_within || bench::Tiny_run());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Installation_size size;
    size.books = BOOKS;
    const bench::Temporary_installation installation(size);
    std::printf("installation of %d books made in %.1f s\n", BOOKS, installation.Seconds_to_make());
    strNew_line = CR_LF;
    Load_display_formats();
    Initialise_recordsets();
    ui::InstallWorkspaceStepTransaction(*wsDefault);

    frmEmbedded_search window;
    os::Return_freed_memory();   // what making the installation left with the allocator is not the search's
    const double start_mb = bench::Resident_memory_mb();
    std::printf("resident memory before the search: %.1f MB\n", start_mb);
    bool within_targets = true;
    for (int round = 1; round <= 2; ++round)
        within_targets = Measure_one_search(window, start_mb, round) && within_targets;
    std::printf(within_targets ? "within the targets\n" : "OVER A TARGET\n");

    rsSearch_results.Close();
    dbWorking.Close();
    Close_shared_files();
    return within_targets ? 0 : 1;
}
