// Benchmark of the substring search: a search for a part of the book titles over an installation of 100 000
// books, through the progress window's own pass (the working database made anew, the rows tested as they are
// copied, the bar moving, the matches handed to the results window), against one SQL scan of the books table with
// instr through SQLite on the same file. Prints the median time of each and their ratio; the target is a ratio of
// at most 3.
#include "Bench_timing.h"
#include "Display_formats.h"
#include "New_line.h"
#include "Plain_sqlite.h"
#include "Shared_databases.h"
#include "Temporary_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/search/frmSearch_results.h"
#include "main/substring_search/frmEmbedded_search.h"

#include "platform/ui_dao/workspace_step_transaction.h"

#include <QApplication>
#include <QProgressBar>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace sheld;

namespace {

constexpr int ROUNDS = 21;
constexpr int BOOK_TITLE = 6;
const QString SEARCH_TEXT = QStringLiteral("title 99");

// One pass of the window, from its start to its closing itself; the number of matches the results window shows.
long Search_through_the_window(frmEmbedded_search& window)
{
    if (!window.Start(SEARCH_TEXT, BOOK_TITLE))
        std::exit(1);
    while (window.IsLoaded())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (window.pbrSearch->value() != 100)
        std::exit(1);
    const QString first_line = Search_results_window().Results_text().section(strNew_line, 0, 0);
    return first_line.section(QStringLiteral(" of "), 1).trimmed().toLong();
}

// The same rows as a program using SQLite directly would find them: one statement over the books table.
long Search_in_plain_sql(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    const char* sql = R"(SELECT * FROM "Books Table" WHERE instr(upper("Book Title"), upper(?1)) > 0)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        bench::Fail(db, sql);
    bench::Bind_text(statement, 1, SEARCH_TEXT);
    long rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Temporary_installation installation;
    std::printf("installation of 100 000 books made in %.1f s\n", installation.Seconds_to_make());
    strNew_line = CR_LF;
    Load_display_formats();
    Initialise_recordsets();
    // As the program runs: each trapped step (the results window's copy of the rows among them) one transaction.
    ui::InstallWorkspaceStepTransaction(*wsDefault);

    sqlite3* plain = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);

    frmEmbedded_search window;
    const long window_matches = Search_through_the_window(window);
    const long plain_matches = Search_in_plain_sql(plain);
    if (window_matches != plain_matches) {
        std::fprintf(stderr, "the matches differ: %ld through the window, %ld in plain SQL\n", window_matches,
                     plain_matches);
        return 1;
    }
    std::printf("\"%s\" in the book titles: %ld matches\n", qPrintable(SEARCH_TEXT), window_matches);

    const double pass = bench::Median_milliseconds(ROUNDS, [&window] { Search_through_the_window(window); });
    const double direct = bench::Median_milliseconds(ROUNDS, [plain] { Search_in_plain_sql(plain); });
    std::printf("substring search through the window's pass: %.3f ms\n", pass);
    std::printf("one SQL scan with instr:                     %.3f ms\n", direct);
    bench::Print_ratio(pass, direct, "3");

    sqlite3_close(plain);
    Search_results_window().Unload();
    rsSearch_results.Close();
    dbWorking.Close();
    Close_shared_files();
    return 0;
}
