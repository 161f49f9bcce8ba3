#pragma once

#include <QDate>
#include <QDateTime>

// Date values as the runtime keeps them: a double counting days from 30 Dec 1899 (day 0), the time of day as the
// fraction. Before day 0 the integer part is still the day and the fraction is still the time of day taken as
// positive (-1.5 is 29 Dec 1899 at noon). Date values in memory are naive local QDateTime values: only their date
// and time parts count, with no time-zone arithmetic.
namespace vb {

double ToSerial(const QDate& date);
double ToSerial(const QDateTime& dateTime);
// Rounded to the millisecond; an invalid or out-of-range serial gives an invalid QDateTime.
QDateTime FromSerial(double serial);

// The naive date-time of a date and a time, in local time. A clock time that local time skips (the hour lost
// when daylight saving time starts) would make an invalid QDateTime: it is kept with the UTC spec instead, so
// that its date and time parts stay valid and unchanged.
QDateTime MakeDateTime(const QDate& date, const QTime& time = QTime(0, 0));

inline QDate DayZero() { return QDate(1899, 12, 30); }

}  // namespace vb
