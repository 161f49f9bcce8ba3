#include "platform/dao/workspace.h"

#include "platform/dao/connection.h"
#include "platform/dao/error.h"
#include "platform/dao/file_errors.h"
#include "platform/dao/text_collation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

void CreateQueryCatalogue(DatabaseImpl& database);   // querydef.cpp

namespace {

QString AbsolutePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

[[noreturn]] void ThrowFileNotFound(const QString& path) {
    Raise(catalogue::FileNotFound, path);
}

void CreateEmptyFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) RaiseFileCreationError(errno, path);
    ::close(fd);
}

void RemoveDatabaseFiles(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// VACUUM INTO a new file at `to`, with the exclusive locks of both files held by the caller; `source` names the
// file in messages.
void CompactFile(const QString& from, const QString& to, const QString& source) {
    CreateEmptyFile(to);   // owner-only from the start; VACUUM INTO fills an empty file
    sqlite3* db = nullptr;
    // Read-write, so that a journal left behind by a writer that died is rolled back (under the caller's exclusive
    // hold) before the copy is taken; the copy itself writes nothing to the source.
    int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        try {
            RefuseQuotedTextFallback(db);
            RegisterTextCollation(db);   // the indexes are rebuilt in the text order
        } catch (...) {
            // Neither the copy's connection nor its empty file may outlive a failed compaction.
            sqlite3_close(db);
            RemoveDatabaseFiles(to);
            throw;
        }
        sqlite3_stmt* vacuum = nullptr;
        rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &vacuum, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray target = QFile::encodeName(to);
            rc = sqlite3_bind_text(vacuum, 1, target.constData(), int(target.size()), SQLITE_TRANSIENT);
            if (rc == SQLITE_OK) rc = sqlite3_step(vacuum);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(vacuum);
    }
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        RemoveDatabaseFiles(to);
        if ((rc & 0xff) == SQLITE_NOTADB) Raise(catalogue::UnrecognizedFormatOf, source);
        if ((rc & 0xff) == SQLITE_CORRUPT) Raise(catalogue::DatabaseDamagedOf, source);
        Raise(catalogue::EngineMessage, message);
    }
    // Every statement of the copy's connection is finalized, so the close can only succeed.
    const int closed = sqlite3_close(db);
    Q_ASSERT(closed == SQLITE_OK);
    Q_UNUSED(closed);
}

// Copies the file `from` to a new file `to` with its permissions, on disk before it returns; the errno of a failure.
int CopyWholeFile(const QByteArray& from, const QByteArray& to) {
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat status {};
    int error = ::fstat(in, &status) == 0 ? 0 : errno;
    const int out = error ? -1 : ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777);
    if (!error && out < 0) error = errno;
    char buffer[1 << 16];
    while (!error) {
        const ssize_t read = ::read(in, buffer, sizeof buffer);
        if (read < 0) error = errno;
        if (read <= 0) break;
        for (ssize_t written = 0; !error && written < read;) {
            const ssize_t n = ::write(out, buffer + written, size_t(read - written));
            if (n < 0) error = errno;
            else written += n;
        }
    }
    if (!error && ::fsync(out) != 0) error = errno;
    if (out >= 0 && ::close(out) != 0 && !error) error = errno;
    ::close(in);
    return error;
}

// Where a new file from another file system is copied beside `to` before it is renamed over it; a move killed
// part way leaves the copy there.
QString UnfinishedMovePath(const QString& to) { return to + QStringLiteral(".moving"); }

// Moves the file `from` over `to` so that `to` changes in one step: a rename, or where `from` is on another file
// system, a copy into `to`'s folder first that is renamed there and `from` removed after.
void MoveFileOver(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (std::rename(source.constData(), target.constData()) == 0) return;
    if (errno != EXDEV) RaiseFileError(errno);
    const QByteArray copy = QFile::encodeName(UnfinishedMovePath(to));
    ::unlink(copy.constData());
    int error = CopyWholeFile(source, copy);
    if (!error && std::rename(copy.constData(), target.constData()) != 0) error = errno;
    if (error) {
        ::unlink(copy.constData());
        RaiseFileError(error);
    }
    ::unlink(source.constData());
}

// Moves the database file `newFile` to `to` (absolute, held exclusively by the caller), taking the new file's
// exclusive lock too.
void MoveNewFileTo(const QString& newFile, const QString& to) {
    const QString from = AbsolutePath(newFile);
    if (!QFileInfo(from).isFile()) ThrowFileNotFound(newFile);
    FileLock fromLock = FileLock::Acquire(from, FileLock::Mode::Exclusive);
    // A journal left by the old file must not be played back into the new one; it is set aside rather than
    // deleted, so that the old file gets it back if the new one cannot be moved in.
    const QByteArray journal = QFile::encodeName(to + QStringLiteral("-journal"));
    const QByteArray setAside = journal + ".replaced";
    const bool hadJournal = std::rename(journal.constData(), setAside.constData()) == 0;
    try {
        MoveFileOver(from, to);
    } catch (...) {
        if (hadJournal) std::rename(setAside.constData(), journal.constData());
        throw;
    }
    if (hadJournal) std::remove(setAside.constData());
    QFile::remove(FileLock::LockPathOf(from));
}

}  // namespace

Workspace::Workspace() : impl_(std::make_unique<WorkspaceImpl>()) {}
Workspace::~Workspace() = default;

static Database Register(WorkspaceImpl& ws, std::shared_ptr<DatabaseImpl> database) {
    ws.databases.push_back(database);
    return Database(std::move(database));
}

Database Workspace::OpenDatabase(const QString& path, bool exclusive, bool readOnly) {
    const QString absolute = AbsolutePath(path);
    if (!QFileInfo(absolute).isFile()) ThrowFileNotFound(path);
    // A file this workspace has open already is not attached a second time: two attachments of one file would
    // wait on each other's locks inside one transaction. The caller gets a handle on the same database, which
    // any of its handles closes; a different mode than the first open's cannot be had.
    if (auto open = impl_->OpenDatabaseOf(absolute)) {
        if (open->readOnly != readOnly || (exclusive && !open->exclusive)) ThrowFileInUse(path);
        return Database(open);
    }
    FileLock lock = FileLock::Acquire(absolute, exclusive ? FileLock::Mode::Exclusive : FileLock::Mode::Shared);
    Database database = Register(*impl_, impl_->AttachFile(absolute, std::move(lock), readOnly));
    database.Impl()->exclusive = exclusive;
    return database;
}

Database Workspace::CreateDatabase(const QString& path) {
    const QString absolute = AbsolutePath(path);
    if (QFileInfo::exists(absolute)) Raise(catalogue::DatabaseExists);
    FileLock lock = FileLock::Acquire(absolute, FileLock::Mode::Exclusive);
    CreateEmptyFile(absolute);
    try {
        Database database = Register(*impl_, impl_->AttachFile(absolute, FileLock(), false));
        CreateQueryCatalogue(*database.Impl());
        lock = FileLock();   // trade the creator's exclusive lock for the shared one of an open database
        database.Impl()->lock = FileLock::Acquire(absolute, FileLock::Mode::Shared);
        return database;
    } catch (...) {
        RemoveDatabaseFiles(absolute);
        QFile::remove(FileLock::LockPathOf(absolute));
        throw;
    }
}

void Workspace::BeginTrans() {
    // Prepared once and kept, as a form that makes each step a transaction begins and ends one at every click.
    impl_->Prepare(impl_->transactionLevel == 0 ? QByteArray("BEGIN") : "SAVEPOINT t" + QByteArray::number(impl_->transactionLevel)).Run();
    ++impl_->transactionLevel;
    impl_->SchemaChanged();
}

void Workspace::BeginWriteTrans() {
    if (impl_->transactionLevel > 0) return BeginTrans();
    impl_->Exec("BEGIN IMMEDIATE");
    ++impl_->transactionLevel;
    impl_->SchemaChanged();
}

void Workspace::CommitTrans() {
    if (impl_->transactionLevel == 0)
        Raise(catalogue::NotInTransaction);
    const int inner = impl_->transactionLevel - 1;
    impl_->Prepare(inner == 0 ? QByteArray("COMMIT") : "RELEASE t" + QByteArray::number(inner)).Run();
    --impl_->transactionLevel;
    impl_->SchemaChanged();
    if (inner == 0) impl_->TransactionEnded();
}

void Workspace::Rollback() {
    if (impl_->transactionLevel == 0)
        Raise(catalogue::NotInTransaction);
    const int inner = impl_->transactionLevel - 1;
    if (!impl_->InTransaction()) {
        // The engine has undone the whole transaction itself (a full disk, an I/O error): no level is left.
        impl_->transactionLevel = 0;
        impl_->SchemaChanged();
        impl_->TransactionEnded();
        return;
    }
    if (inner == 0) {
        impl_->Exec("ROLLBACK");
    } else {
        const QByteArray name = "t" + QByteArray::number(inner);
        impl_->Exec("ROLLBACK TO " + name + "; RELEASE " + name);
    }
    --impl_->transactionLevel;
    impl_->SchemaChanged();
    if (inner == 0) impl_->TransactionEnded();
}

int Workspace::TransactionLevel() const { return impl_->transactionLevel; }

int Workspace::DatabaseCount() const { return int(impl_->databases.size()); }

void Workspace::Idle(int) {}

void Workspace::CompactDatabase(const QString& source, const QString& destination) {
    DatabaseFileHold(source).CompactInto(destination);
}

void Workspace::DeleteDatabaseFile(const QString& path) {
    const QString absolute = AbsolutePath(path);
    if (!QFileInfo::exists(absolute)) ThrowFileNotFound(path);
    FileLock lock = FileLock::Acquire(absolute, FileLock::Mode::Exclusive);
    if (!QFile::remove(absolute)) Raise(catalogue::PermissionDenied);
    QFile::remove(absolute + QStringLiteral("-journal"));
    QFile::remove(FileLock::LockPathOf(absolute));
}

void Workspace::ReplaceDatabaseFile(const QString& newFile, const QString& target) {
    const QFileInfo file(AbsolutePath(target));
    if (file.exists() || file.isSymLink()) {
        DatabaseFileHold(target).ReplaceWith(newFile);
        return;
    }
    // No file there yet: the path is held, so that no program makes one there meanwhile.
    const FileLock hold = FileLock::Acquire(file.absoluteFilePath(), FileLock::Mode::Exclusive);
    MoveNewFileTo(newFile, file.absoluteFilePath());
}

DatabaseFileHold::DatabaseFileHold(const QString& path) : name_(path), path_(AbsolutePath(path)) {
    if (!QFileInfo(path_).isFile()) ThrowFileNotFound(path);
    lock_ = FileLock::Acquire(path_, FileLock::Mode::Exclusive);
    // Every move into the path runs under this hold, so a copy left beside the file is one whose move was killed.
    QFile::remove(UnfinishedMovePath(path_));
}

void DatabaseFileHold::CompactInto(const QString& destination) const {
    const QString to = AbsolutePath(destination);
    if (QFileInfo::exists(to)) Raise(catalogue::DatabaseExists);
    FileLock destinationLock = FileLock::Acquire(to, FileLock::Mode::Exclusive);
    try {
        CompactFile(path_, to, name_);
    } catch (...) {
        // No copy is left, so nothing is left of it.
        QFile::remove(FileLock::LockPathOf(to));
        throw;
    }
}

void DatabaseFileHold::ReplaceWith(const QString& newFile) const {
    MoveNewFileTo(newFile, path_);
}

Workspace& DefaultWorkspace() {
    static Workspace workspace;
    return workspace;
}

Workspace& DBEngine::Workspaces(int index) {
    if (index != 0) Raise(catalogue::ItemNotFound);
    return DefaultWorkspace();
}

}  // namespace dao
