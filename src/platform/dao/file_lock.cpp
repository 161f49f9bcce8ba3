/*
 * Holds a flock on a file beside the database for as long as a FileLock owns the open descriptor;
 * moving hands the descriptor on, so one object closes it.
 */
#include "platform/dao/file_lock.h"

#include "platform/dao/error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dao {

void ThrowFileInUse(const QString& databasePath) {
    Raise(catalogue::FileInUse, databasePath);
}

QString FileLock::LockPathOf(const QString& databasePath) { return databasePath + QStringLiteral("-lock"); }

FileLock FileLock::Acquire(const QString& databasePath, Mode mode) {
    const QByteArray lockPath = LockPathOf(databasePath).toLocal8Bit();
    int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);   // read-only folder
    FileLock lock;
    if (fd < 0) return lock;   // nowhere to keep a lock (read-only media): nobody can write there either
    // LOCK_NB makes a conflicting lock fail at once instead of blocking the caller.
    if (::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        ::close(fd);
        ThrowFileInUse(databasePath);
    }
    lock.fd_ = fd;
    return lock;
}

void FileLock::Release() {
    if (fd_ >= 0) ::close(fd_);   // closing drops the flock
    // With -1 here, a second Release or the destructor closes nothing.
    fd_ = -1;
}

FileLock::~FileLock() { Release(); }
FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is dropped first, or its descriptor would leak when overwritten.
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

}  // namespace dao
