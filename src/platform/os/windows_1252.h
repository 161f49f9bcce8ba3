#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The code page of the old desktop platform's text files (Windows-1252). Every byte has a character: the five
// bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) stand for the control characters of the same number,
// so that decoding and encoding again gives back every byte.
namespace os {

QString DecodeWindows1252(const QByteArray& bytes);

// The text's bytes; none when a character has no byte in the code page.
std::optional<QByteArray> EncodeWindows1252(const QString& text);

}  // namespace os
