/*
 * Converts between an editor's line breaks and those of files, and reads and writes whole files
 * through the os routines. The readers rebuild the text line by line, so the breaks they return
 * are their own and not the file's.
 */
#include "Text_files.h"

#include "New_line.h"

#include "platform/vb/runtime_error.h"

#include <QFileInfo>

namespace sheld {

QString With_CR_LF(QString text)
{
    // Expects text without CR LF: the LF of such a pair would gain a second CR.
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QLatin1Char('\n'), CR_LF);
}

QString With_LF(QString text)
{
    // Pairs go first; otherwise "a", CR, LF, "b" would end up with two breaks instead of one.
    return text.replace(CR_LF, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

qint64 File_bytes(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw vb::RuntimeError(53, QStringLiteral("File not found"));
    return file.size();
}

Text_read Read_text_with_CR_LF(const QString& path)
{
    const os::TextLines file = os::ReadTextFile(path);
    Text_read read{{}, file.encoding};
    for (const QString& line : file.lines)
        read.text += line + CR_LF;
    return read;
}

QString Without_byte_order_mark(const QString& text)
{
    return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
}

QString Read_lines_with_CR_LF(const QString& path)
{
    return Read_text_with_CR_LF(path).text;
}

QString Read_lines_after_CR_LF(const QString& path)
{
    QString text;
    for (const QString& line : os::ReadTextLines(path))
        text += CR_LF + line;
    return text;
}

os::TextEncoding Write_text_file(const QString& path, const QString& text, os::TextEncoding encoding)
{
    return os::ReplaceTextFile(path, text + CR_LF, encoding);
}

} // namespace sheld
