#include "platform/dao/same_file.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace dao {

bool IsSameFile(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    if (::stat(a.toLocal8Bit().constData(), &sa) != 0 || ::stat(b.toLocal8Bit().constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool NameSameFile(const QString& a, const QString& b) {
    const QFileInfo fileA(a), fileB(b);
    // A folder that is not there yet cannot be looked up, so its spelling is compared.
    if (QDir::cleanPath(fileA.absoluteFilePath()) == QDir::cleanPath(fileB.absoluteFilePath())) return true;
    if (IsSameFile(a, b)) return true;
    return fileA.fileName() == fileB.fileName() && IsSameFile(fileA.absolutePath(), fileB.absolutePath());
}

}  // namespace dao
