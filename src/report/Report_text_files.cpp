/*
 * Reads and writes whole text files with CR LF line ends, and measures a file without reading it.
 */
#include "Report_text_files.h"

#include "New_line.h"

#include "platform/os/text_file.h"
#include "platform/vb/runtime_error.h"

#include <QFileInfo>

namespace report {

qint64 File_bytes(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw vb::RuntimeError(53, QStringLiteral("File not found"));
    return file.size();
}

QString Read_lines_with_CR_LF(const QString& path)
{
    QString text;
    for (const QString& line : os::ReadTextLines(path))
        text += line + sheld::CR_LF;
    return text;
}

void Write_text_file(const QString& path, const QString& text)
{
    // The CR LF is added whether or not the text already ends in one.
    os::ReplaceTextFile(path, text + sheld::CR_LF);
}

} // namespace report
