#include "platform/dao/result_on_disk.h"

#include "platform/dao/error.h"
#include "platform/dao/sqlite_errors.h"

namespace dao {

ResultOnDisk::ResultOnDisk(Statement& statement) {
    // An empty name is a private file of SQLite's own in the temporary folder, unlinked as it is made.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2("", &db_, flags, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        Raise(catalogue::EngineMessage, message);
    }
    try {
        // Nobody else reads the file and it is thrown away on any failure: no journal, no waiting for the disk.
        Exec("PRAGMA journal_mode = OFF");
        Exec("PRAGMA synchronous = OFF");
        const int columns = sqlite3_column_count(statement.get());
        QByteArray names, places;
        for (int c = 0; c < columns; ++c) {
            names += (c ? ", c" : "c") + QByteArray::number(c);
            places += c ? ", ?" : "?";
        }
        // Columns without a type keep each value as it comes, of whatever storage class.
        Exec(QByteArray("CREATE TABLE result (" + names + ")").constData());
        Exec("BEGIN");
        Statement insert = Prepare("INSERT INTO result VALUES (" + places + ")");
        while (statement.Step()) {
            for (int c = 0; c < columns; ++c)
                CheckSqlite(db_, sqlite3_bind_value(insert.get(), c + 1, sqlite3_column_value(statement.get(), c)));
            insert.Run();
            CheckSqlite(db_, sqlite3_reset(insert.get()));
            ++size_;
        }
        Exec("COMMIT");
    } catch (...) {
        sqlite3_close_v2(db_);
        throw;
    }
}

ResultOnDisk::~ResultOnDisk() { sqlite3_close_v2(db_); }

Statement ResultOnDisk::RowsFrom(qsizetype first) const {
    // Rows were added in order to a new table: row n of the result has the row id n + 1.
    Statement rows = Prepare("SELECT * FROM result WHERE rowid > ? ORDER BY rowid");
    rows.BindNumber(1, first);
    return rows;
}

void ResultOnDisk::Exec(const char* sql) const { CheckSqlite(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

Statement ResultOnDisk::Prepare(const QByteArray& sql) const {
    sqlite3_stmt* raw = nullptr;
    CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &raw, nullptr));
    return Statement(db_, raw, true);
}

}  // namespace dao
