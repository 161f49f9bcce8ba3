// Benchmark of the whole-word search: the book title search as the search window runs it (the statement stored
// in the scratch query, its parameter set, the result opened, in one step transaction) on an installation of
// 100 000 books, against the same lookup as one plain prepared SQLite statement on the same file. Prints the
// query plan of the statement as the database layer translates it, the median time of each and their ratio; the
// target is a ratio of at most 2.
#include "Bench_timing.h"
#include "Plain_sqlite.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Temporary_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/search/Whole_word_search.h"

#include "platform/dao/jet_functions.h"
#include "platform/dao/jet_sql.h"
#include "platform/dao/sql_identifier.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstdio>

using namespace sheld;

namespace {

constexpr int ROUNDS = 1001;
// Book 17 is on loan and requested in the generated installation; the search text differs from the stored title
// in letter case only.
const QString SEARCH_TEXT = QStringLiteral("TITLE 17");

// The rows found, as the search window runs the search: one step transaction over the workspace.
long Search_through_the_layer()
{
    wsDefault->BeginTrans();
    Run_whole_word_search(SEARCH_BOOK_TITLE, SEARCH_TEXT);
    const long rows = rsSearch_results.RecordCount();
    wsDefault->CommitTrans();
    return rows;
}

// The same lookup as a program using SQLite directly would make it: prepared, bound, every column of every row
// read, finalised.
long Search_in_plain_sql(sqlite3* db)
{
    static const char* const sql =
        R"(SELECT b.*, l."Subscriber ID" AS "Out to", l."Date borrowed", l."Date due",)"
        R"( r."Subscriber ID" AS "Requested by", r."Date requested", r."Expiry Date")"
        R"( FROM "Books Table" b LEFT JOIN "Books borrowed table" l ON b."Book Number" = l."Book number")"
        R"( LEFT JOIN "Books requested table" r ON r."Book number" = b."Book Number" WHERE b."Book Title" = ?1)";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        bench::Fail(db, sql);
    bench::Bind_text(statement, 1, SEARCH_TEXT);
    long rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            sqlite3_column_value(statement, column);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

// The table's name as the file spells it, quoted: the layer finds tables without regard to case.
QString Table_in_file(sqlite3* db, const QString& table)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1,
                           &statement, nullptr)
        != SQLITE_OK)
        bench::Fail(db, "table names");
    bench::Bind_text(statement, 1, table);
    QString exact;
    if (sqlite3_step(statement) == SQLITE_ROW)
        exact = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return exact.isEmpty() ? QString() : QString::fromUtf8(dao::QuoteIdentifier(exact));
}

// EXPLAIN QUERY PLAN of the title search as the layer hands it to SQLite.
void Print_query_plan(sqlite3* db)
{
    Set_whole_word_query(SEARCH_BOOK_TITLE, SEARCH_TEXT);
    const dao::jet::Translation translated = dao::jet::Translate(strLast_SQL, [db](const QString& table) { return Table_in_file(db, table); });
    std::printf("statement as translated:\n%s\n\nquery plan:\n", qPrintable(translated.sql));
    const QByteArray explain = "EXPLAIN QUERY PLAN " + translated.sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, explain.constData(), -1, &statement, nullptr) != SQLITE_OK)
        bench::Fail(db, explain.constData());
    while (sqlite3_step(statement) == SQLITE_ROW)
        std::printf("  %s\n", reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bench::Temporary_installation installation;
    std::printf("installation of 100 000 books, 20 000 subscribers, 30 000 loans made in %.1f s\n\n",
                installation.Seconds_to_make());
    qdQuery_obj = dbMain.QueryDefs(schema::queries::QUERY_OBJ);

    sqlite3* plain = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);
    dao::jet::RegisterFunctions(plain);
    Print_query_plan(plain);

    const long layer_rows = Search_through_the_layer();
    const long plain_rows = Search_in_plain_sql(plain);
    if (layer_rows != 1 || plain_rows != 1) {
        std::fprintf(stderr, "expected one row: %ld through the layer, %ld in plain SQL\n", layer_rows, plain_rows);
        return 1;
    }
    const double layer = bench::Median_microseconds(ROUNDS, [] { Search_through_the_layer(); });
    const double direct = bench::Median_microseconds(ROUNDS, [plain] { Search_in_plain_sql(plain); });
    std::printf("title search through the scratch query: %8.1f us\n", layer);
    std::printf("the same lookup in plain SQL:           %8.1f us\n", direct);
    bench::Print_ratio(layer, direct, "2");

    sqlite3_close(plain);
    rsSearch_results.Close();
    qdQuery_obj = dao::QueryDef();
    testing::Close_installation();
    return 0;
}
