/*
 * Opens the folder read-only just to fsync it, and turns a failure of either step into one runtime
 * error.
 */
#include "platform/os/folder_sync.h"

#include "platform/vb/runtime_error.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace os {

void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    // Closed before the throw below, so a failed fsync leaves no descriptor open.
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        throw vb::RuntimeError(vb::err::PathFileAccessError, QStringLiteral("Path/File access error"));
}

}  // namespace os
