#include "platform/dao/database_snapshot.h"

#include "platform/dao/error.h"
#include "platform/dao/jet_functions.h"
#include "platform/dao/read_watch.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/sqlite_errors.h"
#include "platform/dao/text_collation.h"

namespace dao {

namespace {

// Pages copied in one step, under one short read lock: a millisecond or two of work.
constexpr int kPagesPerStep = 256;
// Starts of the copy that others' commits may cause before the rest is copied in one step.
constexpr int kStartsBeforeOneStep = 3;
// The private copy reads from its own cache; a larger one than the default spares re-reading the temporary files.
constexpr const char* kCacheSize = "PRAGMA cache_size = -16384";

qint64 PageCount(sqlite3* db, const QByteArray& alias) {
    sqlite3_stmt* raw = nullptr;
    const QByteArray sql = "PRAGMA " + alias + ".page_count";
    CheckSqlite(db, sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, nullptr));
    Statement count(db, raw, true);
    return count.Step() ? sqlite3_column_int64(raw, 0) : 0;
}

// The workspace's databases that the statement names.
QList<QByteArray> NamedSchemas(WorkspaceImpl* workspace, const QString& sql) {
    QList<QByteArray> aliases;
    const QByteArray utf8 = sql.toUtf8();
    for (const auto& weak : workspace->databases) {
        const auto database = weak.lock();
        if (database && database->open && utf8.contains(database->Schema() + '.')) aliases << database->alias;
    }
    return aliases;
}

}  // namespace

DatabaseSnapshot::DatabaseSnapshot(WorkspaceImpl* workspace, const QString& sql) {
    workspace->AssertOwnerThread();
    // An empty name is a private temporary file of SQLite's own, unlinked as it is made.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2("", &db_, flags, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        Raise(catalogue::EngineMessage, message);
    }
    try {
        CheckSqlite(db_, sqlite3_extended_result_codes(db_, 1));
        CheckSqlite(db_, sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr));
        RefuseQuotedTextFallback(db_);
        RegisterTextCollation(db_);
        jet::RegisterFunctions(db_);
        const QList<QByteArray> aliases = NamedSchemas(workspace, sql);
        qint64 pagesInAll = 0;
        for (const QByteArray& alias : aliases) {
            // Nobody else reads the copy and it is thrown away on any failure: no journal, no waiting for the disk.
            sqlite3_stmt* raw = nullptr;
            CheckSqlite(db_, sqlite3_prepare_v2(db_, "ATTACH '' AS ?1", -1, &raw, nullptr));
            Statement attach(db_, raw, true);
            attach.Bind(1, QString::fromUtf8(alias));
            attach.Run();
            const QByteArray schema = QuoteIdentifier(QString::fromUtf8(alias));
            Exec(QByteArray("PRAGMA " + schema + ".journal_mode = OFF").constData());
            Exec(QByteArray("PRAGMA " + schema + ".synchronous = OFF").constData());
            pagesInAll += PageCount(workspace->db, QuoteIdentifier(QString::fromUtf8(alias)));
        }
        Exec(kCacheSize);
        qint64 copied = 0;
        for (const QByteArray& alias : aliases) {
            Copy(workspace, alias, copied, pagesInAll);
            copied += PageCount(db_, QuoteIdentifier(QString::fromUtf8(alias)));
        }
    } catch (...) {
        sqlite3_close_v2(db_);
        throw;
    }
}

DatabaseSnapshot::~DatabaseSnapshot() { sqlite3_close_v2(db_); }

void DatabaseSnapshot::Copy(WorkspaceImpl* workspace, const QByteArray& alias, qint64 copiedBefore, qint64 pagesInAll) {
    sqlite3_backup* backup = sqlite3_backup_init(db_, alias.constData(), workspace->db, alias.constData());
    if (!backup) ThrowSqliteError(db_, sqlite3_errcode(db_));
    int starts = 1;
    int pages = kPagesPerStep;
    int remaining = -1;
    int rc = SQLITE_OK;
    while (rc == SQLITE_OK) {
        // A busy source has waited the workspace's own timeout already: that ends the copy as locked.
        rc = sqlite3_backup_step(backup, pages);
        if (rc != SQLITE_OK) break;
        // More pages left than before: another program committed, and the copy starts again.
        if (remaining >= 0 && sqlite3_backup_remaining(backup) > remaining && ++starts > kStartsBeforeOneStep) pages = -1;
        remaining = sqlite3_backup_remaining(backup);
        const int total = sqlite3_backup_pagecount(backup);
        if (!TellLongWork(copiedBefore + total - remaining, std::max<qint64>(pagesInAll, copiedBefore + total))) {
            sqlite3_backup_finish(backup);
            Raise(catalogue::Cancelled);
        }
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) ThrowSqliteError(db_, rc);
    CheckSqlite(db_, finished);
}

void DatabaseSnapshot::Exec(const char* sql) const { CheckSqlite(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

}  // namespace dao
