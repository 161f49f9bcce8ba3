/*
 * Launches a separate program by absolute path and reports failure as false plus an optional text.
 */
#include "platform/os/program_start.h"

#include <QDir>
#include <QProcess>

namespace os {

bool StartDetached(const QString& absolutePath, QString* error)
{
    // The caller may pass no error pointer; the reason is then dropped and only false comes back.
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!QDir::isAbsolutePath(absolutePath))
        return fail(QStringLiteral("Not an absolute path: %1").arg(absolutePath));
    QProcess process;
    process.setProgram(absolutePath);
    // With the null device as input, the new program cannot take input meant for this one.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return fail(QStringLiteral("Cannot start %1: %2").arg(absolutePath, process.errorString()));
    return true;
}

}  // namespace os
