/*
 * Provides the runtime's string functions on top of QString. Each function that takes a position
 * or length checks it first, because Qt accepts values that must raise an error here, and then
 * turns the 1-based position into Qt's 0-based one. Changes to capitals go through Map_letters,
 * which walks the text by code point and tracks where words begin. The functions keep no state and
 * return new values.
 */
#include "platform/vb/string_functions.h"

#include "platform/vb/runtime_error.h"

namespace vb {

namespace {

constexpr QChar kBlank = u' ';

void RequireNonNegative(int value)
{
    if (value < 0)
        throw InvalidProcedureCallError();
}

void RequirePosition(int position)
{
    if (position < 1)
        throw InvalidProcedureCallError();
}

qsizetype FirstNonBlank(const QString& text)
{
    qsizetype index = 0;
    while (index < text.size() && text[index] == kBlank)
        ++index;
    return index;
}

qsizetype EndOfNonBlank(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == kBlank)
        --end;
    return end;
}

// The text with each letter (a code point: one or two UTF-16 units) mapped by `map`, which is told whether the
// letter begins a word (follows the start, a blank, a tab or a line break).
template <typename Map>
QString Map_letters(const QString& text, Map map)
{
    // The flag handed to map describes the letter before the current one and is updated
    // afterwards. Only blanks, tabs and line breaks set it, so "smith-jones" has a single word
    // start.
    QString mapped;
    mapped.reserve(text.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t letter = text[i].unicode();
        // A surrogate pair is joined into one code point and its second half skipped; an unpaired
        // half goes through as a letter of its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            letter = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        mapped += QChar::fromUcs4(map(letter, wordStart));
        wordStart = letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
    }
    return mapped;
}

// QChar maps one code point by the simple mapping: a letter without a one-letter capital stays.
char32_t Capital(char32_t letter) { return QChar::toUpper(letter); }

}  // namespace

QString Trim(const QString& text)
{
    const qsizetype begin = FirstNonBlank(text);
    // In a text of blanks only, begin reaches the size while EndOfNonBlank returns 0, which would
    // make the length negative. Otherwise "  a b " has begin 2 and end 5, giving the three
    // characters "a b".
    return begin == text.size() ? QString() : text.mid(begin, EndOfNonBlank(text) - begin);
}

QString LTrim(const QString& text) { return text.mid(FirstNonBlank(text)); }

QString RTrim(const QString& text) { return text.left(EndOfNonBlank(text)); }

QString UCase(const QString& text)
{
    return Map_letters(text, [](char32_t letter, bool) { return Capital(letter); });
}

QString LCase(const QString& text) { return text.toLower(); }

QString Left(const QString& text, int length)
{
    // Without the check Qt would take a negative length as the whole text. A length beyond the end
    // simply gives all of it.
    RequireNonNegative(length);
    return text.left(length);
}

QString Right(const QString& text, int length)
{
    RequireNonNegative(length);
    return text.right(length);
}

QString Mid(const QString& text, int start)
{
    RequirePosition(start);
    return text.mid(start - 1);
}

QString Mid(const QString& text, int start, int length)
{
    RequirePosition(start);
    // Qt reads a negative length as "up to the end", so it has to be refused here.
    RequireNonNegative(length);
    return text.mid(start - 1, length);
}

// Counts UTF-16 units, so a letter outside the basic plane counts as two.
int Len(const QString& text) { return static_cast<int>(text.size()); }

QString StrConv(const QString& text, int conversion)
{
    switch (conversion) {
    case vbUpperCase:
        return UCase(text);
    case vbLowerCase:
        return LCase(text);
    case vbProperCase:
        // Lower-casing first lets the mapping deal with word starts alone: "hELLO wORLD" becomes
        // "hello world", then "Hello World".
        return Map_letters(LCase(text), [](char32_t letter, bool wordStart) { return wordStart ? Capital(letter) : letter; });
    default:
        throw InvalidProcedureCallError();
    }
}

int InStr(const QString& haystack, const QString& needle, CompareMethod compare)
{
    return InStr(1, haystack, needle, compare);
}

int InStr(int start, const QString& haystack, const QString& needle, CompareMethod compare)
{
    RequirePosition(start);
    // This test precedes the one for an empty needle, so an empty haystack gives 0 even then.
    if (start > haystack.size())
        return 0;
    if (needle.isEmpty())
        return start;
    const Qt::CaseSensitivity sensitivity =
        compare == CompareMethod::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // A miss is -1 in Qt and becomes 0. Looking for "b" in "abcabc" from 3 searches from index 2,
    // finds index 4 and returns 5.
    return static_cast<int>(haystack.indexOf(needle, start - 1, sensitivity)) + 1;
}

QString Space(int count) { return String(count, kBlank); }

QString String(int count, QChar character)
{
    RequireNonNegative(count);
    return QString(count, character);
}

}  // namespace vb
