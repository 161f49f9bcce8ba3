#pragma once

#include <QString>
#include <QStringList>

// Text files of the programs (the settings file, exported lists, the users' texts and statements): lines ended with
// CR LF, UTF-8 unless a file read in the old platform's code page is written back. Failures raise the runtime's
// file errors as vb::RuntimeError: 53 "File not found", 70 "Permission denied", 75 "Path/File access error",
// 76 "Path not found".
namespace os {

// A file that is valid UTF-8 is read as UTF-8, any other as Windows-1252, the code page of the files that the
// library kept before; writing it back in the encoding it was read in leaves every unedited byte as it was.
enum class TextEncoding { Utf8, Windows1252 };

struct TextLines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Replaces the whole file at once: the content goes to a temporary file in the same folder that is renamed over
// the old one, so a reader sees the old file or the new one, never a part, and a failed write leaves the old
// file as it was. A new file is readable by its owner only; a replaced one keeps its permissions. A text that has
// a character the code page lacks is written in UTF-8 rather than lose it; the result is the encoding written.
TextEncoding ReplaceTextFile(const QString& path, const QString& content,
                             TextEncoding encoding = TextEncoding::Utf8);

// Adds one line and its CR LF at the end of the file, creating it (owner only) when missing.
void AppendTextLine(const QString& path, const QString& line);

// The lines of a file, split at CR LF, LF or CR; a line break at the very end adds no empty line.
TextLines ReadTextFile(const QString& path);
QStringList ReadTextLines(const QString& path);

}  // namespace os
