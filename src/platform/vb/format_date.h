#pragma once

#include <QDateTime>
#include <QString>

// Format's date patterns: d dd ddd dddd, m mm mmm mmmm (m and mm are minutes right after an hour or before a
// second), y (day of the year) yy yyyy, h hh, n nn, s ss, w, ww, q, AM/PM am/pm A/P a/p AMPM (a 12-hour
// clock), c, ddddd, dddddd, ttttt, the named formats "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time"; ":" and "/" are our time and date separators, anything else,
// quoted text and backslash-escaped characters are copied. Day and month names are English.
namespace vb {

// Whether a pattern formats a date rather than a number: a named date format, or date letters and no digit
// placeholders ("0", "#").
bool IsDatePattern(const QString& pattern);
// An empty pattern is "General Date": the date, the time, or both, as the value has them.
QString FormatDate(const QDateTime& value, const QString& pattern);

}  // namespace vb
