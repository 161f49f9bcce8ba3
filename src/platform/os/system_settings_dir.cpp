/*
 * Chooses the settings folder from the environment or the user's configuration location, makes it
 * absolute and creates it when missing.
 */
#include "platform/os/system_settings_dir.h"

#include "platform/os/folder_path.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace os {

QString SystemSettingsDir()
{
    QString folder = qEnvironmentVariable("SHELDARA_SYSTEM_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Sheldara");
    folder = WithTrailingSlash(QDir(folder).absolutePath());
    // Permissions are set only after a folder found missing was made; one that already stands
    // keeps its own.
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

}  // namespace os
