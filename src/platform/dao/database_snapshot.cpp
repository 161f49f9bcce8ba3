#include "platform/dao/database_snapshot.h"

#include "platform/dao/error.h"
#include "platform/dao/jet_functions.h"
#include "platform/dao/read_watch.h"
#include "platform/dao/sqlite_errors.h"
#include "platform/dao/text_collation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/sendfile.h>

namespace dao {

namespace {

// Copied between two looks at the watcher: a few milliseconds' work.
constexpr qint64 kCopyChunk = 8 << 20;
// The private copy reads from its own cache; a larger one than the default spares re-reading the copied files.
constexpr const char* kCacheSize = "PRAGMA cache_size = -16384";

// The workspace's open databases that the statement names.
std::vector<std::shared_ptr<DatabaseImpl>> NamedDatabases(WorkspaceImpl* workspace, const QString& sql) {
    std::vector<std::shared_ptr<DatabaseImpl>> named;
    const QByteArray utf8 = sql.toUtf8();
    for (const auto& weak : workspace->databases) {
        auto database = weak.lock();
        if (database && database->open && utf8.contains(database->Schema() + '.')) named.push_back(std::move(database));
    }
    return named;
}

void CopyFile(const QString& from, const QString& to, qint64& done, qint64 total) {
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) Raise(catalogue::CannotOpenFile, from);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) Raise(catalogue::CannotOpenFile, to);
    target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The system copies from file to file, without a pass through this program's memory: the read lock that the
    // copy holds is the shorter for it.
    for (;;) {
        const ssize_t sent = ::sendfile(target.handle(), source.handle(), nullptr, kCopyChunk);
        if (sent == 0) break;
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == ENOSPC) Raise(catalogue::DiskFull);
            Raise(catalogue::EngineMessage, QString::fromLocal8Bit(std::strerror(errno)));
        }
        done += sent;
        if (!TellLongWork(done, total)) throw ReadCancelled();
    }
}

// Each database's file copied to a new temporary file, all under one read lock of the workspace's connection: no
// other program commits to them meanwhile, so each copy is its file as last committed.
QStringList CopyFiles(WorkspaceImpl* workspace, const std::vector<std::shared_ptr<DatabaseImpl>>& databases) {
    const bool ownRead = !workspace->InTransaction();
    if (ownRead) workspace->Exec("BEGIN");
    QStringList copies;
    try {
        qint64 total = 0;
        for (const auto& database : databases) {
            workspace->Exec("SELECT 1 FROM " + database->Schema() + ".sqlite_master LIMIT 1");   // its read lock
            total += QFileInfo(database->path).size();
        }
        qint64 done = 0;
        for (const auto& database : databases) {
            copies << QDir(QDir::tempPath()).filePath(QStringLiteral("sheldara-snapshot-%1.db").arg(QUuid::createUuid().toString(QUuid::Id128)));
            CopyFile(database->path, copies.last(), done, total);
        }
    } catch (...) {
        for (const QString& copy : std::as_const(copies)) QFile::remove(copy);
        if (ownRead) sqlite3_exec(workspace->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (ownRead) workspace->Exec("COMMIT");
    return copies;
}

}  // namespace

DatabaseSnapshot::DatabaseSnapshot(WorkspaceImpl* workspace, const QString& sql) {
    workspace->AssertOwnerThread();
    const auto databases = NamedDatabases(workspace, sql);
    const QStringList copies = CopyFiles(workspace, databases);
    // An empty name is a private temporary database of SQLite's own, holding nothing: the copies are attached to it.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2("", &db_, flags, nullptr);
    try {
        if (opened != SQLITE_OK) Raise(catalogue::EngineMessage, QString::fromUtf8(sqlite3_errmsg(db_)));
        CheckSqlite(db_, sqlite3_extended_result_codes(db_, 1));
        CheckSqlite(db_, sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr));
        RefuseQuotedTextFallback(db_);
        RegisterTextCollation(db_);
        jet::RegisterFunctions(db_);
        CheckSqlite(db_, sqlite3_exec(db_, kCacheSize, nullptr, nullptr, nullptr));
        for (std::size_t i = 0; i < databases.size(); ++i) Attach(copies[qsizetype(i)], databases[i]->alias);
    } catch (...) {
        sqlite3_close_v2(db_);
        for (const QString& copy : copies) QFile::remove(copy);
        throw;
    }
    // Open, a copy needs no name: it goes with the connection, or with the program.
    for (const QString& copy : copies) QFile::remove(copy);
}

DatabaseSnapshot::~DatabaseSnapshot() { sqlite3_close_v2(db_); }

void DatabaseSnapshot::Attach(const QString& copy, const QByteArray& alias) const {
    // Nobody writes the copy: SQLite reads it without locks or journal.
    const QString uri = FileUri(copy, "ro") + QStringLiteral("&immutable=1");
    sqlite3_stmt* raw = nullptr;
    CheckSqlite(db_, sqlite3_prepare_v2(db_, "ATTACH ?1 AS ?2", -1, &raw, nullptr));
    Statement attach(db_, raw, true);
    attach.Bind(1, uri);
    attach.Bind(2, QString::fromUtf8(alias));
    attach.Run();
}

}  // namespace dao
