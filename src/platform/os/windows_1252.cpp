/*
 * Converts between bytes and text one character at a time, with a 32-entry table for bytes 80 to
 * 9F; elsewhere byte and character code are equal. The table holds no character twice and none
 * that ByteOf passes directly, which is what makes the round trip exact.
 */
#include "platform/os/windows_1252.h"

#include <array>

namespace os {

namespace {

// The characters of bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// U+2019 is at index 18 of the table, so 0x80 + 18 gives byte 92. U+0080 is in neither the direct
// ranges nor the table and gives none.
std::optional<char> ByteOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // A plain char may be signed: byte E9 has to count as 233, not as a negative number, for
        // the range test and the table index.
        const auto code = static_cast<unsigned char>(byte);
        text.append(QChar(code >= 0x80 && code < 0xA0 ? kHighControls[code - 0x80] : char16_t{code}));
    }
    return text;
}

// One character without a byte rejects the whole text. A character beyond U+FFFF arrives as two
// surrogates, which have no byte either.
std::optional<QByteArray> EncodeWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const std::optional<char> byte = ByteOf(character.unicode());
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

}  // namespace os
