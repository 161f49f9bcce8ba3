#pragma once

#include <QChar>
#include <QString>

// The runtime's string functions. Positions are 1-based; a negative length or a position below 1 raises the
// runtime's error 5, as the runtime does.
namespace vb {

enum class CompareMethod { Binary, Text };

// Remove blanks (U+0020) only: tabs and line breaks stay.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// Letter by letter, as the runtime's code page did: a letter whose capital is more than one letter (ß, ŉ, the
// ligatures) is left as it is, so that an upper-cased statement still selects the rows its text names.
QString UCase(const QString& text);
QString LCase(const QString& text);

// StrConv's conversions of letter case.
enum StrConvConversion { vbUpperCase = 1, vbLowerCase = 2, vbProperCase = 3 };
// vbUpperCase as UCase, vbLowerCase as LCase, vbProperCase the first letter of each word (after the start, a blank,
// a tab or a line break) upper-cased as UCase does and the others lower-cased; any other conversion raises error 5.
QString StrConv(const QString& text, int conversion);

QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
QString Mid(const QString& text, int start);
QString Mid(const QString& text, int start, int length);
int Len(const QString& text);

// Position of needle in haystack from start (1-based), 0 when absent; an empty needle is found at start.
int InStr(const QString& haystack, const QString& needle, CompareMethod compare = CompareMethod::Binary);
int InStr(int start, const QString& haystack, const QString& needle,
          CompareMethod compare = CompareMethod::Binary);

QString Space(int count);
QString String(int count, QChar character);

}  // namespace vb
