#include "platform/os/text_file.h"

#include "platform/vb/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace os {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

enum class Access { Read, Write };

// The runtime's error for a failed file operation, told from what the file and its folder allow now.
vb::RuntimeError FileError(const QString& path, Access access)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return vb::RuntimeError(vb::err::PathNotFound, QStringLiteral("Path not found"));
    const bool refused = access == Access::Read ? (file.exists() && !file.isReadable())
                                                : ((file.exists() && !file.isWritable()) || !folder.isWritable());
    if (refused)
        return vb::RuntimeError(vb::err::PermissionDenied, QStringLiteral("Permission denied"));
    return vb::RuntimeError(vb::err::PathFileAccessError, QStringLiteral("Path/File access error"));
}

}  // namespace

void ReplaceTextFile(const QString& path, const QString& content)
{
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, size limit) shows in write()'s count: through the buffer,
    // commit() can report success for a file cut short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(path, Access::Write);
    // The temporary file keeps the old file's permissions by itself; a new one is narrowed before it is written.
    if (isNew && !file.setPermissions(kOwnerOnly))
        throw FileError(path, Access::Write);
    const QByteArray bytes = content.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(path, Access::Write);
}

void AppendTextLine(const QString& path, const QString& line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, kOwnerOnly))
        throw FileError(path, Access::Write);
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size())
        throw FileError(path, Access::Write);
}

QStringList ReadTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            throw vb::RuntimeError(vb::err::FileNotFound, QStringLiteral("File not found"));
        throw FileError(path, Access::Read);
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, Access::Read);
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace os
