// Benchmark of the quick statistics: the report's nine counts through the main program's scratch query, as the
// program runs them, on an installation of 100 000 books, 20 000 subscribers and 30 000 loans, against the same
// nine counts as plain SQL through SQLite on the same file. Prints the median time of each and their ratio; the
// target is a ratio of at most 1.5.
#include "Display_formats.h"
#include "Installation_generator.h"
#include "New_line.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Quick_statistics.h"

#include "platform/dao/text_collation.h"
#include "platform/vb/date_functions.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sheld;

namespace {

constexpr int ROUNDS = 101;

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

// The sum of the counts on the report's lines.
long long Counts_through_the_layer(QString* report = nullptr)
{
    const QString text = Summary_statistics_text();
    if (report)
        *report = text;
    long long total = 0;
    for (const QString& line : text.split(strNew_line))
        if (line.contains(u'\t'))
            total += line.section(u'\t', -1).trimmed().toLongLong();
    return total;
}

// The same counts as a program using SQLite directly would run them: each statement prepared, today's date serial
// bound where it compares dates, stepped and finalised.
long long Counts_in_plain_sql(sqlite3* db)
{
    static const char* const statements[] = {
        R"(SELECT count(*) FROM "Subscriber table")",
        R"(SELECT count(*) FROM "Subscriber table" WHERE "Expiry date" < ?1)",
        R"(SELECT count(*) FROM "terminated subscriptions table")",
        R"(SELECT count(*) FROM "Books Table")",
        R"(SELECT count(*) FROM "Books borrowed table")",
        R"(SELECT count(*) FROM "Books borrowed table" WHERE "Date due" < ?1)",
        R"(SELECT count(*) FROM "Books requested table")",
        R"(SELECT count(*) FROM "Books requested table" WHERE "expiry date" < ?1)",
        R"(SELECT count(*) FROM "Deregistered Books")",
    };
    const double today = QDate(1899, 12, 30).daysTo(vb::Date().date());
    long long total = 0;
    for (const char* sql : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
            std::exit(1);
        }
        if (sqlite3_bind_parameter_count(statement) > 0)
            sqlite3_bind_double(statement, 1, today);
        if (sqlite3_step(statement) == SQLITE_ROW)
            total += sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    return total;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    // The installation's settings file goes to a folder of its own, never the user's.
    qputenv("SHELDARA_SYSTEM_DIR", folder.filePath("system").toUtf8());

    QElapsedTimer generation;
    generation.start();
    const testing::Installation installation = bench::Generate_installation(folder.path());
    std::printf("installation of 100 000 books, 20 000 subscribers, 30 000 loans made in %.1f s\n",
                generation.elapsed() / 1000.0);
    strNew_line = CR_LF;
    Load_display_formats();
    qdQuery_obj = dbMain.QueryDefs(QStringLiteral("query obj"));

    sqlite3* plain = nullptr;
    if (sqlite3_open_v2(installation.main_database.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(installation.main_database));
        return 1;
    }
    // The files' text columns are declared with the system's collation, which any reader must know.
    dao::RegisterTextCollation(plain);
    // The first report stores its statements over the new installation's empty text: one commit to disk. The
    // reports after it leave the stored text as it was and write nothing.
    QElapsedTimer first;
    first.start();
    QString report;
    const long long layer_total = Counts_through_the_layer(&report);
    const double first_report = first.nsecsElapsed() / 1e6;
    std::printf("%s\n\n", qPrintable(report.replace(strNew_line, QStringLiteral("\n"))));
    const long long plain_total = Counts_in_plain_sql(plain);
    if (layer_total != plain_total) {
        std::fprintf(stderr, "the counts differ: %lld through the layer, %lld in plain SQL\n", layer_total, plain_total);
        return 1;
    }

    const double layer = Median_milliseconds([] { Counts_through_the_layer(); });
    const double direct = Median_milliseconds([plain] { Counts_in_plain_sql(plain); });
    std::printf("report of nine counts through the scratch query: %.3f ms\n", layer);
    std::printf("nine counts in plain SQL:                        %.3f ms\n", direct);
    std::printf("ratio: %.2f (target at most 1.5)\n", layer / direct);
    std::printf("(the first report, which commits its statements to the file: %.3f ms)\n", first_report);

    sqlite3_close(plain);
    rsQuery_result.Close();
    qdQuery_obj = dao::QueryDef();
    testing::Close_installation();
    return 0;
}
