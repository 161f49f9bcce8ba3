#include "platform/os/text_file.h"

#include "platform/os/windows_1252.h"
#include "platform/vb/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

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

struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding;
};

EncodedText Encoded(const QString& content, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        if (std::optional<QByteArray> bytes = EncodeWindows1252(content))
            return {std::move(*bytes), TextEncoding::Windows1252};
    return {content.toUtf8(), TextEncoding::Utf8};
}

QStringList Lines(const QString& text)
{
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

TextEncoding ReplaceTextFile(const QString& path, const QString& content, TextEncoding encoding)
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
    const EncodedText encoded = Encoded(content, encoding);
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.commit())
        throw FileError(path, Access::Write);
    return encoded.encoding;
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

TextLines ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            throw vb::RuntimeError(vb::err::FileNotFound, QStringLiteral("File not found"));
        throw FileError(path, Access::Read);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, Access::Read);
    // A byte order mark stays in the text, so that it is written back.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {Lines(text), TextEncoding::Utf8};
    return {Lines(DecodeWindows1252(bytes)), TextEncoding::Windows1252};
}

QStringList ReadTextLines(const QString& path)
{
    return ReadTextFile(path).lines;
}

}  // namespace os
