#pragma once
// A result's rows copied to a private temporary file on disk, so that a result read whole runs its statement once
// and is then read back by row number, whatever its size: memory holds no more than the file's page cache. The file
// has a connection of its own, so the copy is no write of the workspace's connection (its transactions, its count
// of changes, the guard on users' statements); SQLite deletes the file when the copy goes, or when the program dies.
#include "platform/dao/connection.h"

namespace dao {

class ResultOnDisk {
public:
    // Copies the rows that `statement` has left, to its end.
    explicit ResultOnDisk(Statement& statement);
    ~ResultOnDisk();
    ResultOnDisk(const ResultOnDisk&) = delete;
    ResultOnDisk& operator=(const ResultOnDisk&) = delete;

    qsizetype Size() const { return size_; }
    // A statement that steps through the copied rows from row `first` on (0 is the first row copied), with the
    // result's columns in their order.
    Statement RowsFrom(qsizetype first) const;

private:
    void Exec(const char* sql) const;
    Statement Prepare(const QByteArray& sql) const;

    sqlite3* db_ = nullptr;
    qsizetype size_ = 0;
};

}  // namespace dao
