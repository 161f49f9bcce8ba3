// A dynaset over a 1 000 000-row table shaped like the Main log, against raw prepared SQLite statements doing
// the same work: open the result, read the first 100 rows, then move to the last row and read it. Prints each
// ratio layer time / raw time and how far each run raised the peak resident memory of the process.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Peak_memory.h"
#include "Plain_sqlite.h"
#include "platform/dao/dao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

const int kRows = sheld::bench::Sized(1000000, 2000);
constexpr int kFirstRows = 100;
constexpr int kFields = 6;

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) sheld::bench::Fail(db, "dynaset_bench");
}

// The Main log's fields and index, filled by one raw statement.
void CreateMainLog(const QString& path) {
    {
        dao::Workspace ws;
        dao::Database db = ws.CreateDatabase(path);
        dao::TableDef td = db.CreateTableDef(QStringLiteral("Main log"));
        td.Fields().Append(td.CreateField(QStringLiteral("Date"), dao::dbDate));
        td.Fields().Append(td.CreateField(QStringLiteral("Subscriber id"), dao::dbText, 8));
        td.Fields().Append(td.CreateField(QStringLiteral("Type"), dao::dbInteger));
        td.Fields().Append(td.CreateField(QStringLiteral("Book number"), dao::dbLong));
        td.Fields().Append(td.CreateField(QStringLiteral("Amount"), dao::dbCurrency));
        td.Fields().Append(td.CreateField(QStringLiteral("Extra date"), dao::dbDate));
        dao::Index index = td.CreateIndex(QStringLiteral("Main log index"));
        index.Fields().Append(index.CreateField(QStringLiteral("Date")));
        td.Indexes().Append(index);
        db.TableDefs().Append(td);
        db.Close();
    }
    sqlite3* db = sheld::bench::Open_plain_database(path, SQLITE_OPEN_READWRITE);
    const QByteArray fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(kRows) + ") "
        "INSERT INTO \"Main log\" SELECT 36526 + i / 500.0, printf('%05dABC', i % 100000), i % 5, i % 200000, "
        "(i % 100) * 0.25, CASE WHEN i % 3 = 0 THEN 36540 + i / 500.0 END FROM n";
    Check(sqlite3_exec(db, fill.constData(), nullptr, nullptr, nullptr), db);
    Check(sqlite3_close(db), db);
}

void ReadThroughLayer(dao::Database& db, const QString& sql) {
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenDynaset);
    for (int row = 0; row < kFirstRows; ++row, rs.MoveNext())
        for (int f = 0; f < kFields; ++f) rs.Fields(f).Value();
    rs.MoveLast();
    for (int f = 0; f < kFields; ++f) rs.Fields(f).Value();
}

void ReadColumns(sqlite3_stmt* statement) {
    for (int c = 0; c < kFields; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_TEXT) sqlite3_column_text(statement, c);
        else sqlite3_column_double(statement, c);
    }
}

// A program on raw SQLite steps its statement to the end, reading the first rows. It is given the last row's
// values for nothing (it would have to read every row's, not knowing which is the last), so its time is the
// least that raw SQLite needs.
void ReadRaw(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr), db);
    int rc = SQLITE_ROW;
    for (int row = 0; (rc = sqlite3_step(statement)) == SQLITE_ROW; ++row)
        if (row < kFirstRows) ReadColumns(statement);
    Check(rc, db);
    Check(sqlite3_finalize(statement), db);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transactions.db"));
    CreateMainLog(path);

    dao::Workspace ws;
    dao::Database layer = ws.OpenDatabase(path);
    sqlite3* raw = sheld::bench::Open_plain_database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);

    std::printf("dynaset over %d Main log rows: open, read the first %d rows, move to the last\n", kRows, kFirstRows);
    const QList<std::pair<const char*, QString>> orders{
        {"in table order", QStringLiteral("SELECT * FROM [Main log]")},
        {"by date", QStringLiteral("SELECT * FROM [Main log] ORDER BY [Date]")},
    };
    for (const auto& [name, sql] : orders) {
        const QByteArray rawSql = QByteArray(sql.toUtf8()).replace('[', '"').replace(']', '"');
        const double layerMb = sheld::bench::Peak_memory_growth_mb([&] { ReadThroughLayer(layer, sql); });
        const double rawMb = sheld::bench::Peak_memory_growth_mb([&] { ReadRaw(raw, rawSql); });
        const double layerTime = sheld::bench::Median_milliseconds(5, [&] { ReadThroughLayer(layer, sql); });
        const double rawTime = sheld::bench::Median_milliseconds(5, [&] { ReadRaw(raw, rawSql); });
        std::printf("%-16s layer %8.1f ms  raw %8.1f ms  peak memory growth: layer %6.1f MB  raw %6.1f MB  ", name, layerTime,
                    rawTime, layerMb, rawMb);
        sheld::bench::Print_ratio(layerTime, rawTime, "2");
    }
    Check(sqlite3_close(raw), raw);
    return 0;
}
