#include "platform/os/program_dir.h"

#include "platform/os/folder_path.h"

#include <QDir>
#include <QFileInfo>

namespace os {

QString ProgramDir()
{
    const QString fromEnvironment = qEnvironmentVariable("SHELDARA_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty())
        return WithTrailingSlash(QDir(fromEnvironment).absolutePath());
    // The kernel's link to the running executable works before (and without) an application object.
    return WithTrailingSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

}  // namespace os
