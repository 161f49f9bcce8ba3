#pragma once
// Advisory locks on a lock file beside a database: shared while a program has the database open,
// exclusive for exclusive opening, compaction, deletion and replacement. Linux would otherwise let an
// open file be deleted or replaced under its users.
#include <QString>

namespace dao {

class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock at once or raises FileInUse; never waits.
    static FileLock Acquire(const QString& databasePath, Mode mode);
    void Release();

    static QString LockPathOf(const QString& databasePath);

private:
    int fd_ = -1;
};

// FileInUse: the file is open elsewhere in a way that excludes what was asked.
[[noreturn]] void ThrowFileInUse(const QString& databasePath);

}  // namespace dao
