// Benchmark of the quick statistics: the report's nine counts through the main program's scratch query, as the
// program runs them, on an installation of 100 000 books, 20 000 subscribers and 30 000 loans, against the same
// nine counts as plain SQL through SQLite on the same file. Prints the median time of each and their ratio; the
// target is a ratio of at most 1.5.
#include "Bench_timing.h"
#include "Display_formats.h"
#include "New_line.h"
#include "Plain_sqlite.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Temporary_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Quick_statistics.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstdio>

using namespace sheld;

namespace {

constexpr int ROUNDS = 101;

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
    const double today = bench::Today_serial();
    long long total = 0;
    for (const char* sql : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            bench::Fail(db, sql);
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
    const bench::Temporary_installation installation;
    std::printf("installation of 100 000 books, 20 000 subscribers, 30 000 loans made in %.1f s\n",
                installation.Seconds_to_make());
    strNew_line = CR_LF;
    Load_display_formats();
    qdQuery_obj = dbMain.QueryDefs(schema::queries::QUERY_OBJ);

    sqlite3* plain = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);
    // The first report stores its statements over the new installation's empty text: one commit to disk. The
    // reports after it leave the stored text as it was and write nothing.
    QString report;
    long long layer_total = 0;
    const double first_report = bench::Elapsed_milliseconds([&] { layer_total = Counts_through_the_layer(&report); });
    std::printf("%s\n\n", qPrintable(report.replace(strNew_line, QStringLiteral("\n"))));
    const long long plain_total = Counts_in_plain_sql(plain);
    if (layer_total != plain_total) {
        std::fprintf(stderr, "the counts differ: %lld through the layer, %lld in plain SQL\n", layer_total, plain_total);
        return 1;
    }

    const double layer = bench::Median_milliseconds(ROUNDS, [] { Counts_through_the_layer(); });
    const double direct = bench::Median_milliseconds(ROUNDS, [plain] { Counts_in_plain_sql(plain); });
    std::printf("report of nine counts through the scratch query: %.3f ms\n", layer);
    std::printf("nine counts in plain SQL:                        %.3f ms\n", direct);
    bench::Print_ratio(layer, direct, "1.5");
    std::printf("(the first report, which commits its statements to the file: %.3f ms)\n", first_report);

    sqlite3_close(plain);
    rsQuery_result.Close();
    qdQuery_obj = dao::QueryDef();
    testing::Close_installation();
    return 0;
}
