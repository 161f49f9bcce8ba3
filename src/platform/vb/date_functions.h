#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The runtime's date functions on naive local date-times (only their date and time parts count, so a change
// of daylight saving time never shifts a result). Results outside 1 Jan 100 to 31 Dec 9999 and unknown
// intervals raise error 5; text that is not a date raises error 13.
namespace vb {

QDateTime Date();  // today at midnight
QDateTime Now();   // to the second

// Months and days carry in both directions (month 13 is January of the next year, day 0 the last day of the
// month before); years 0-29 mean 2000-2029 and 30-99 mean 1930-1999.
QDateTime DateSerial(int year, int month, int day);

// Intervals: "yyyy", "q", "m" (a day beyond the new month's end becomes its last day), "y", "d", "w" (days),
// "ww" (weeks), "h", "n", "s".
QDateTime DateAdd(const QString& interval, qint64 number, const QDateTime& date);

// The count of interval boundaries between the two: "d" counts midnights, "h" hour changes, "m" month changes,
// "ww" Sundays (the first day of the week); "w" counts whole weeks.
qint64 DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2);

// Date text in day/month/year order ("5/3/2001", "05-03-01", "5 March 2001", "5/3" for this year; a
// four-digit year first reads year/month/day), optionally followed by a time "h:nn[:ss] [AM|PM]"; a time
// alone is on day 0. Returns false for anything else, or a day the month does not have.
bool ParseDateText(const QString& text, QDateTime* value);
QDateTime DateValue(const QString& text);  // the date part
bool IsDate(const QVariant& value);
// Dates, date texts and numbers (as serials) convert; others raise 13.
QDateTime CDate(const QVariant& value);

int Year(const QDateTime& date);
int Month(const QDateTime& date);
int Day(const QDateTime& date);
int Hour(const QDateTime& date);
int Minute(const QDateTime& date);
int Second(const QDateTime& date);
// 1 = the first day of the week (Sunday unless given: 1 = Sunday ... 7 = Saturday).
int Weekday(const QDateTime& date, int firstDayOfWeek = 1);

}  // namespace vb
