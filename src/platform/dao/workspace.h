#pragma once
// Workspace: one engine connection holding every open database of the program, so that one
// transaction spans them all.
#include "platform/dao/database.h"
#include "platform/dao/file_lock.h"

namespace dao {

struct WorkspaceImpl;
constexpr int dbFreeLocks = 1;

class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    Database OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false);  // FileNotFound if missing
    Database CreateDatabase(const QString& path);   // DatabaseExists when the file exists; created mode 0600

    // Nest like savepoints; span every open database atomically.
    void BeginTrans();
    // The same, taking the write locks of every open database at once (waiting for them as long as the busy
    // timeout allows), so that programs whose transactions read before they write queue at the start instead of
    // one of them failing at its first write. Inside a transaction it is BeginTrans.
    void BeginWriteTrans();
    void CommitTrans();
    void Rollback();
    int TransactionLevel() const;
    int DatabaseCount() const;   // the open databases (DAO's Databases.Count)

    void Idle(int options = 0);   // nothing is held between calls, so nothing to release

    // Whole-file operations: each takes the file's exclusive lock first and fails with FileInUse while the
    // file is open anywhere (in this program too).
    void CompactDatabase(const QString& source, const QString& destination);
    void DeleteDatabaseFile(const QString& path);   // removes its journal and lock files too
    // Moves a new database file to the target path in one rename, over the file there if there is one.
    void ReplaceDatabaseFile(const QString& newFile, const QString& target);

    WorkspaceImpl& Impl() const { return *impl_; }

private:
    std::unique_ptr<WorkspaceImpl> impl_;
};

// A database file held exclusively, from construction to destruction, for whole-file work: FileNotFound when no
// file stands at the path, FileInUse while it is open anywhere (in this program too). Compacting the file and
// moving the copy over it under one hold lets no program open it in between, where its writes would be lost with
// the old file. A copy that a move into the path killed part way left beside the file is removed.
class DatabaseFileHold {
public:
    explicit DatabaseFileHold(const QString& path);
    // Writes a compacted copy of the file to `destination`, which must not exist yet (DatabaseExists), after
    // rolling back a journal that a writer that died left behind. A failure leaves nothing at `destination`.
    void CompactInto(const QString& destination) const;
    // Moves `newFile` over the held file in one rename, taking the new file's exclusive lock too; a new file on
    // another file system is copied beside the held one first. A failure is told in the system's own words.
    void ReplaceWith(const QString& newFile) const;

private:
    QString name_;   // as given, for messages
    QString path_;   // absolute
    FileLock lock_;
};

// The program's workspace, made on first use.
Workspace& DefaultWorkspace();

namespace DBEngine {
Workspace& Workspaces(int index);   // only 0
}

}  // namespace dao
