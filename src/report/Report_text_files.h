// The text files of the report writer: texts opened, inserted and saved by the editor, and statement files.
#pragma once

#include <QString>

namespace report {

// The most bytes that an opened file, an inserted file plus the editor's text, or a statement file may hold.
inline constexpr qint64 MAX_TEXT_FILE_BYTES = 30000;

// The size of a file in bytes.
qint64 File_bytes(const QString& path);

// Every line of the file followed by CR LF; an empty file gives the empty text. Failures raise the runtime's file
// errors (vb::RuntimeError).
QString Read_lines_with_CR_LF(const QString& path);

// Replaces the file with the text followed by one CR LF. Failures raise the runtime's file errors.
void Write_text_file(const QString& path, const QString& text);

} // namespace report
