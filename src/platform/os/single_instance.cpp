/*
 * Finds out whether this process is the first of its program by trying for an exclusive flock on a
 * file named after it. The constructor opens the file and tries without waiting; the open
 * descriptor then carries the lock until the destructor closes it.
 */
#include "platform/os/single_instance.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

namespace {

QString LockFilePath(const QString& programName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The name becomes part of a file name: only letters, digits, "-" and "_" pass.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    // "my app.v2" becomes "my_app_v2"; names that differ only in replaced characters share one
    // lock.
    QString safeName = programName;
    safeName.replace(unsafe, QStringLiteral("_"));
    return folder + QStringLiteral("/Sheldara-") + safeName + QStringLiteral(".lock");
}

}  // namespace

SingleInstance::SingleInstance(const QString& programName)
{
    const QByteArray path = QFile::encodeName(LockFilePath(programName));
    descriptor_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // first_ keeps its initial true here.
    if (descriptor_ < 0)
        return;
    int result = 0;
    do {
        result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    // Only EWOULDBLOCK means that another holder exists; any other failure of flock counts as
    // first. errno is read only after a failed call, since success does not reset it.
    first_ = result == 0 || errno != EWOULDBLOCK;
}

// The file stays on disk: removing it could let two processes lock different files under the same
// name.
SingleInstance::~SingleInstance()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

}  // namespace os
