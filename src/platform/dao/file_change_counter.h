#pragma once
// The change counter in a database file's header. The files keep a rollback journal, so every commit to a file, by
// this program or another, moves its counter on: a reader that finds it where it was knows that nothing changed.
//
// It is read through SQLite's own handle of the file, without taking the file's lock: a look costs one small read
// of the file, where a statement (PRAGMA data_version) outside a transaction takes and drops the lock, a dozen
// system calls. A read of rows is still made under the lock; the counter only tells when to make it again.
#include <QByteArray>

#include <optional>

struct sqlite3;

namespace dao {

class FileChangeCounter {
public:
    // `schema` is the name (unquoted) the file is attached under on `db`.
    FileChangeCounter(sqlite3* db, QByteArray schema) : db_(db), schema_(std::move(schema)) {}

    // Nothing when the file cannot be read now: the caller reads its rows again.
    std::optional<quint32> Read() const;

private:
    sqlite3* db_;
    QByteArray schema_;
};

}  // namespace dao
