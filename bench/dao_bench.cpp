// The database engine layer against raw prepared SQLite statements doing the same work, on a
// 100 000-row table with a three-field text index. Prints each ratio layer time / raw time.
#include "Bench_size.h"
#include "platform/dao/dao.h"
#include "platform/dao/text_collation.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

const int kRows = sheld::bench::Sized(100000, 500);

QString Key(int i, int part) { return QStringLiteral("k%1-%2").arg((i * 7919 + part * 31) % kRows, 6, 10, QLatin1Char('0')); }

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of five runs of each work, the works taking turns within each round, so that a stray pause or a
// busy spell of a shared machine neither decides a figure nor falls on one side of a comparison alone.
std::vector<double> BestInTurn(const std::vector<std::function<void()>>& works) {
    std::vector<double> best(works.size(), 1e9);
    for (int round = 0; round < sheld::bench::Sized(5, 1); ++round)
        for (std::size_t w = 0; w < works.size(); ++w) best[w] = std::min(best[w], Seconds(works[w]));
    return best;
}

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return statement;
}

void BindText(sqlite3_stmt* statement, int position, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Report(const char* name, double layer, double raw) {
    std::printf("%-32s layer %9.3f ms  raw %9.3f ms  ratio %.2f\n", name, layer * 1e3, raw * 1e3, layer / raw);
}

// A database file of eleven tables of twelve fields and two indexes each, as a new installation makes them.
constexpr int kSchemaTables = 11;
constexpr int kSchemaFields = 12;

// Each table is a transaction of its own, or all of them one of the caller's.
void CreateSchemaThroughLayer(dao::Workspace& ws, const QString& path, bool callerTransaction) {
    dao::Database db = ws.CreateDatabase(path);
    if (callerTransaction) ws.BeginTrans();
    for (int t = 0; t < kSchemaTables; ++t) {
        dao::TableDef td = db.CreateTableDef(QStringLiteral("Table %1").arg(t));
        for (int f = 0; f < kSchemaFields; ++f)
            td.Fields().Append(td.CreateField(QStringLiteral("Field %1").arg(f), f % 2 ? dao::dbLong : dao::dbText, 20));
        for (int i = 0; i < 2; ++i) {
            dao::Index index = td.CreateIndex(QStringLiteral("Index %1").arg(i));
            index.Fields().Append(index.CreateField(QStringLiteral("Field %1").arg(i)));
            index.Fields().Append(index.CreateField(QStringLiteral("Field %1").arg(i + 2)));
            td.Indexes().Append(index);
        }
        db.TableDefs().Append(td);
    }
    if (callerTransaction) ws.CommitTrans();
    db.Close();
}

// The same schema in one transaction of plain statements on a file of its own.
void CreateSchemaRaw(const QString& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QByteArray sql = "BEGIN;";
    for (int t = 0; t < kSchemaTables; ++t) {
        QByteArray columns;
        for (int f = 0; f < kSchemaFields; ++f)
            columns += (f ? ", " : "") + QByteArray("f") + QByteArray::number(f) + (f % 2 ? " INTEGER" : " TEXT");
        sql += "CREATE TABLE t" + QByteArray::number(t) + " (" + columns + ");";
        for (int i = 0; i < 2; ++i)
            sql += "CREATE INDEX t" + QByteArray::number(t) + "_" + QByteArray::number(i) + " ON t" + QByteArray::number(t) + " (f" +
                   QByteArray::number(i) + ", f" + QByteArray::number(i + 2) + ");";
    }
    Exec(raw, sql + "COMMIT;");
    sqlite3_close(raw);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    dao::Workspace& ws = dao::DefaultWorkspace();
    dao::Database db = ws.CreateDatabase(path);
    dao::TableDef td = db.CreateTableDef(QStringLiteral("Books"));
    for (const char* name : {"A", "B", "C"}) td.Fields().Append(td.CreateField(QString::fromLatin1(name), dao::dbText, 20));
    td.Fields().Append(td.CreateField(QStringLiteral("N"), dao::dbLong));
    dao::Index index = td.CreateIndex(QStringLiteral("Key index"));
    for (const char* name : {"A", "B", "C"}) index.Fields().Append(index.CreateField(QString::fromLatin1(name)));
    td.Indexes().Append(index);
    db.TableDefs().Append(td);

    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Books"));
    ws.BeginTrans();
    for (int i = 0; i < kRows; ++i) {
        rs.AddNew();
        rs[QStringLiteral("A")].SetValue(Key(i, 0));
        rs[QStringLiteral("B")].SetValue(Key(i, 1));
        rs[QStringLiteral("C")].SetValue(Key(i, 2));
        rs[QStringLiteral("N")].SetValue(i);
        rs.Update();
    }
    ws.CommitTrans();
    rs.SetIndex(QStringLiteral("Key index"));

    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(raw, 5000);
    dao::RegisterTextCollation(raw);

    // Seek "=" and read one field: reads grouped in one transaction, as a handler's step runs them.
    const int kSeeks = sheld::bench::Sized(20000, 100);
    long long sum = 0;
    sqlite3_stmt* seek = Prepare(raw, "SELECT rowid, A, B, C, N FROM Books WHERE A = ?1 AND B = ?2 AND C = ?3 ORDER BY A, B, C, rowid LIMIT 1");
    const std::vector<double> seeks = BestInTurn({[&] {
        ws.BeginTrans();
        for (int i = 0; i < kSeeks; ++i) {
            rs.Seek(QStringLiteral("="), QVariantList{Key(i * 5, 0), Key(i * 5, 1), Key(i * 5, 2)});
            sum += rs[QStringLiteral("N")].Value().toInt();
        }
        ws.CommitTrans();
    }, [&] {
        Exec(raw, "BEGIN");
        for (int i = 0; i < kSeeks; ++i) {
            BindText(seek, 1, Key(i * 5, 0));
            BindText(seek, 2, Key(i * 5, 1));
            BindText(seek, 3, Key(i * 5, 2));
            if (sqlite3_step(seek) == SQLITE_ROW) sum += sqlite3_column_int(seek, 4);
            sqlite3_reset(seek);
        }
        Exec(raw, "COMMIT");
    }});

    // MoveNext over the whole table in index order, reading one field of each row.
    sqlite3_stmt* walk = Prepare(raw, "SELECT rowid, A, B, C, N FROM Books ORDER BY A, B, C, rowid");
    const std::vector<double> walks = BestInTurn({[&] {
        ws.BeginTrans();
        rs.MoveFirst();
        while (!rs.Eof()) {
            sum += rs[QStringLiteral("N")].Value().toInt();
            rs.MoveNext();
        }
        ws.CommitTrans();
    }, [&] {
        Exec(raw, "BEGIN");
        while (sqlite3_step(walk) == SQLITE_ROW) {
            // The same work as the layer's row buffer: every field read out of the row.
            sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 1))).size();
            sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 2))).size();
            sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 3))).size();
            sum += sqlite3_column_int(walk, 4);
        }
        sqlite3_reset(walk);
        Exec(raw, "COMMIT");
    }});

    // AddNew/Update of one row in a transaction of its own.
    const int kAdds = sheld::bench::Sized(200, 10);
    int next = kRows;
    sqlite3_stmt* insert = Prepare(raw, "INSERT INTO Books (A, B, C, N) VALUES (?1, ?2, ?3, ?4)");
    const std::vector<double> adds = BestInTurn({[&] {
        for (int i = 0; i < kAdds; ++i, ++next) {
            ws.BeginTrans();
            rs.AddNew();
            rs[QStringLiteral("A")].SetValue(Key(next, 0));
            rs[QStringLiteral("B")].SetValue(Key(next, 1));
            rs[QStringLiteral("C")].SetValue(Key(next, 2));
            rs[QStringLiteral("N")].SetValue(next);
            rs.Update();
            ws.CommitTrans();
        }
    }, [&] {
        for (int i = 0; i < kAdds; ++i, ++next) {
            Exec(raw, "BEGIN");
            for (int part = 0; part < 3; ++part) BindText(insert, part + 1, Key(next, part));
            sqlite3_bind_int(insert, 4, next);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            Exec(raw, "COMMIT");
        }
    }});

    int schemaRound = 0;
    auto schemaFile = [&] { return dir.filePath(QStringLiteral("schema%1.db").arg(++schemaRound)); };
    const std::vector<double> schemas = BestInTurn({[&] { CreateSchemaThroughLayer(ws, schemaFile(), false); },
                                                    [&] { CreateSchemaThroughLayer(ws, schemaFile(), true); },
                                                    [&] { CreateSchemaRaw(schemaFile()); }});

    Report("Seek \"=\" + read one field", seeks[0], seeks[1]);
    Report("MoveNext over 100 000 rows", walks[0], walks[1]);
    Report("AddNew/Update in a transaction", adds[0], adds[1]);
    Report("Eleven tables, one write each", schemas[0], schemas[2]);
    Report("Eleven tables in one transaction", schemas[1], schemas[2]);
    std::printf("(checksum %lld)\n", sum);
    sqlite3_finalize(seek);
    sqlite3_finalize(walk);
    sqlite3_finalize(insert);
    sqlite3_close(raw);
    db.Close();
    return 0;
}
