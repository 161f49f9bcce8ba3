#pragma once
// A private copy of the databases that a long read needs, so that the read holds no lock on the shared files
// however long it takes. Each file is copied whole, as last committed, under one short read lock of the workspace's
// connection (while it lasts, another program's commit waits: a file copy is a few hundredths of a second for a
// library's databases, several times quicker than SQLite's online backup, whose page-by-page copy starts again at
// every commit). The copies are read through a connection of their own, attached under the names the files have in
// the workspace, so that a translated statement runs on them as it stands; each copy is unlinked as soon as it is
// attached, so it goes when the snapshot goes, or when the program dies.
#include "platform/dao/connection.h"
#include "platform/dao/statement_execution.h"

namespace dao {

class DatabaseSnapshot {
public:
    // Copies each database of `workspace` that `sql` names (by its schema name); the long-work watcher is told how
    // far the copy has come, and ReadCancelled is raised when it asks to stop.
    DatabaseSnapshot(WorkspaceImpl* workspace, const QString& sql);
    ~DatabaseSnapshot();
    DatabaseSnapshot(const DatabaseSnapshot&) = delete;
    DatabaseSnapshot& operator=(const DatabaseSnapshot&) = delete;

    sqlite3* db() const { return db_; }
    Statement Prepare(const QString& sql, const jet::Translation& text, const ParameterValues& values) const {
        return PrepareStatement(db_, sql, text, values);
    }

private:
    void Attach(const QString& copy, const QByteArray& alias) const;

    sqlite3* db_ = nullptr;
};

}  // namespace dao
