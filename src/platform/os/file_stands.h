#pragma once
// A path is taken when a file stands there, or a symbolic link, even one that leads nowhere: no new file can be
// made at it, and deleting it is deleting what stands there.
#include <QFileInfo>
#include <QString>

namespace os {

inline bool FileStandsAt(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

}  // namespace os
