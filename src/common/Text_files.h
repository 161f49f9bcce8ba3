// Text files that users open and save in the report writer and the SQL console: texts and statement files.
#pragma once

#include "platform/os/text_file.h"

#include <QString>

namespace sheld {

// The most bytes that a text or statement file opened by a user (an inserted file plus the editor's text) may hold.
inline constexpr qint64 MAX_TEXT_FILE_BYTES = 30000;

// An editor keeps its line breaks as LF (a selection as paragraph separators); the files, and the positions that
// the user's text is searched at, count CR LF.
QString With_CR_LF(QString text);
QString With_LF(QString text);

// The text after a byte order mark at its start: the mark tells a file's encoding and is no text, so a statement
// begins after it and an inserted file adds none.
QString Without_byte_order_mark(const QString& text);

// The size of a file in bytes.
qint64 File_bytes(const QString& path);

// A text read from a file and the encoding it was read in, which a save of the text keeps.
struct Text_read {
    QString text;
    os::TextEncoding encoding = os::TextEncoding::Utf8;
};

// Every line of the file followed by CR LF; an empty file gives the empty text. A file that is not UTF-8 is read in
// the old platform's code page. Failures raise the runtime's file errors (vb::RuntimeError).
Text_read Read_text_with_CR_LF(const QString& path);
QString Read_lines_with_CR_LF(const QString& path);

// Every line of the file after a CR LF: the text begins with CR LF and has none after its last line. An empty
// file gives the empty text. Failures raise the runtime's file errors.
QString Read_lines_after_CR_LF(const QString& path);

// Replaces the file with the text followed by one CR LF, in the given encoding when the text fits it (else UTF-8);
// gives the encoding written. Failures raise the runtime's file errors.
os::TextEncoding Write_text_file(const QString& path, const QString& text,
                                 os::TextEncoding encoding = os::TextEncoding::Utf8);

} // namespace sheld
