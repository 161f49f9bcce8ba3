#pragma once
// The change counter in a database file's header. The files keep a rollback journal, so every commit to a file, by
// this program or another, moves its counter on: a reader that finds it where it was knows that nothing changed.
//
// The header is mapped into memory, so a look at the counter is a read of memory that takes no lock and makes no
// system call, where a statement (PRAGMA data_version) outside a transaction takes and drops the file's lock, a
// dozen system calls. Rows are still read under the lock; the counter only tells when to read them again.
#include <QtGlobal>

#include <optional>

struct sqlite3;

namespace dao {

class FileChangeCounter {
public:
    // `schema` is the name (unquoted) the file is attached under on `db`.
    FileChangeCounter(sqlite3* db, const char* schema);
    ~FileChangeCounter();
    FileChangeCounter(const FileChangeCounter&) = delete;
    FileChangeCounter& operator=(const FileChangeCounter&) = delete;

    // Nothing when the file's header could not be mapped: the caller reads its rows again every time.
    std::optional<quint32> Read() const;

private:
    const volatile unsigned char* header_ = nullptr;   // written by any program's commit
};

}  // namespace dao
