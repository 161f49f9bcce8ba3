// Benchmark of the substring search: a search for a part of the book titles over an installation of 100 000
// books, through the progress window's own pass (the working database made anew, the rows tested as they are
// copied, the bar moving, the matches handed to the results window), against one SQL scan of the books table with
// instr through SQLite on the same file. Prints the median time of each and their ratio; the target is a ratio of
// at most 3.
#include "Display_formats.h"
#include "Installation_generator.h"
#include "New_line.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/search/frmSearch_results.h"
#include "main/substring_search/frmEmbedded_search.h"

#include "platform/dao/text_collation.h"
#include "platform/ui_dao/workspace_step_transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sheld;

namespace {

constexpr int ROUNDS = 21;
constexpr int BOOK_TITLE = 6;
const QString SEARCH_TEXT = QStringLiteral("title 99");

// Median time of one run, in milliseconds.
double Median_milliseconds(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int round = 0; round < ROUNDS; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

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
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
    const QByteArray text = SEARCH_TEXT.toUtf8();
    sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_STATIC);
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
    QTemporaryDir folder;
    // The installation's settings file goes to a folder of its own, never the user's.
    qputenv("SHELDARA_SYSTEM_DIR", folder.filePath("system").toUtf8());

    QElapsedTimer generation;
    generation.start();
    const testing::Installation installation = bench::Generate_installation(folder.path());
    std::printf("installation of 100 000 books made in %.1f s\n", generation.elapsed() / 1000.0);
    strNew_line = CR_LF;
    Load_display_formats();
    Initialise_recordsets();
    // As the program runs: each trapped step (the results window's copy of the rows among them) one transaction.
    ui::InstallWorkspaceStepTransaction(*wsDefault);

    sqlite3* plain = nullptr;
    if (sqlite3_open_v2(installation.main_database.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(installation.main_database));
        return 1;
    }
    dao::RegisterTextCollation(plain);

    frmEmbedded_search window;
    const long window_matches = Search_through_the_window(window);
    const long plain_matches = Search_in_plain_sql(plain);
    if (window_matches != plain_matches) {
        std::fprintf(stderr, "the matches differ: %ld through the window, %ld in plain SQL\n", window_matches,
                     plain_matches);
        return 1;
    }
    std::printf("\"%s\" in the book titles: %ld matches\n", qPrintable(SEARCH_TEXT), window_matches);

    const double pass = Median_milliseconds([&window] { Search_through_the_window(window); });
    const double direct = Median_milliseconds([plain] { Search_in_plain_sql(plain); });
    std::printf("substring search through the window's pass: %.3f ms\n", pass);
    std::printf("one SQL scan with instr:                     %.3f ms\n", direct);
    std::printf("ratio: %.2f (target at most 3)\n", pass / direct);

    sqlite3_close(plain);
    Search_results_window().Unload();
    rsSearch_results.Close();
    dbWorking.Close();
    Close_shared_files();
    return 0;
}
