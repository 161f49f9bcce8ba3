#pragma once
// A private copy of the databases that a long read needs, so that the read holds no lock on the shared files
// however long it takes. It is taken with SQLite's online backup in short steps, between which other programs'
// commits go in; a commit meanwhile starts the copy again, and after a few such starts the rest is copied in one
// step, so that the copy ends however often others write. The copy is read through a connection of its own, with
// the files attached under the names they have in the workspace, so that a translated statement runs on it as it
// stands. Its files are SQLite's private temporary files: deleted when the snapshot goes, or when the program dies.
#include "platform/dao/connection.h"
#include "platform/dao/statement_execution.h"

namespace dao {

class DatabaseSnapshot {
public:
    // Copies each database of `workspace` that `sql` names (by its schema name); the long-work watcher is told how
    // far the copy has come, and Cancelled is raised when it asks to stop.
    DatabaseSnapshot(WorkspaceImpl* workspace, const QString& sql);
    ~DatabaseSnapshot();
    DatabaseSnapshot(const DatabaseSnapshot&) = delete;
    DatabaseSnapshot& operator=(const DatabaseSnapshot&) = delete;

    sqlite3* db() const { return db_; }
    Statement Prepare(const QString& sql, const jet::Translation& text, const ParameterValues& values) const {
        return PrepareStatement(db_, sql, text, values);
    }

private:
    void Exec(const char* sql) const;
    void Copy(WorkspaceImpl* workspace, const QByteArray& alias, qint64 copiedBefore, qint64 pagesInAll);

    sqlite3* db_ = nullptr;
};

}  // namespace dao
