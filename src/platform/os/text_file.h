#pragma once

#include <QString>
#include <QStringList>

// Text files of the programs (the settings file, exported lists): UTF-8, lines ended with CR LF. Failures raise
// the runtime's file errors as vb::RuntimeError: 53 "File not found", 70 "Permission denied", 75 "Path/File
// access error", 76 "Path not found".
namespace os {

// Replaces the whole file at once: the content goes to a temporary file in the same folder that is renamed over
// the old one, so a reader sees the old file or the new one, never a part, and a failed write leaves the old
// file as it was. A new file is readable by its owner only; a replaced one keeps its permissions.
void ReplaceTextFile(const QString& path, const QString& content);

// Adds one line and its CR LF at the end of the file, creating it (owner only) when missing.
void AppendTextLine(const QString& path, const QString& line);

// The lines of a file, split at CR LF, LF or CR; a line break at the very end adds no empty line.
QStringList ReadTextLines(const QString& path);

}  // namespace os
