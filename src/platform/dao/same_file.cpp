#include "platform/dao/same_file.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace dao {

bool IsSameFile(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    if (::stat(a.toLocal8Bit().constData(), &sa) != 0 || ::stat(b.toLocal8Bit().constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool NameSameFile(const QString& a, const QString& b) {
    if (IsSameFile(a, b)) return true;
    const QFileInfo fileA(a), fileB(b);
    return fileA.fileName() == fileB.fileName() && IsSameFile(fileA.absolutePath(), fileB.absolutePath());
}

}  // namespace dao
