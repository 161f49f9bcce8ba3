/*
 * Does date arithmetic, counts periods between dates and reads date text, working on plain
 * calendar dates and clock times. Month steps go through a running month index, and hour, minute
 * and second steps through milliseconds counted from day 0; both are split again with FloorDiv, so
 * that negative counts fall in the right period. Computed dates pass InRange, which throws when
 * they leave the supported years. The text parsers answer false instead, so that IsDate can ask
 * without an exception, and DateValue and CDate turn that answer into a type mismatch.
 */
#include "platform/vb/date_functions.h"

#include "platform/vb/date_names.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"

#include <QRegularExpression>
#include <cmath>

namespace vb {

namespace {

constexpr qint64 kMsecsPerSecond = 1000;
constexpr qint64 kMsecsPerMinute = 60 * kMsecsPerSecond;
constexpr qint64 kMsecsPerHour = 60 * kMsecsPerMinute;
constexpr qint64 kMsecsPerDay = 24 * kMsecsPerHour;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Rounds down where C++ division rounds towards zero: -1 by 1000 gives -1, not 0. Without this the
// periods on both sides of day 0 would merge into one.
qint64 FloorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

QDateTime InRange(const QDate& date, const QTime& time)
{
    if (!date.isValid() || date.year() < kFirstYear || date.year() > kLastYear)
        throw InvalidProcedureCallError();
    return MakeDateTime(date, time);
}

// Date-times as milliseconds on a naive clock: whole days of 24 hours from day 0.
qint64 NaiveMsecs(const QDateTime& value)
{
    // The time is added forwards even before day 0, so 23:00 on 29 Dec 1899 is -3,600,000.
    // ToSerial differs: there the fraction of a negative day is subtracted.
    return DayZero().daysTo(value.date()) * kMsecsPerDay + value.time().msecsSinceStartOfDay();
}

QDateTime FromNaiveMsecs(qint64 msecs)
{
    // Rounding down leaves a remainder from 0 to one millisecond short of a day, as QTime needs:
    // -3,600,000 gives day -1 and 82,800,000 ms, which is 23:00.
    const qint64 days = FloorDiv(msecs, kMsecsPerDay);
    return InRange(DayZero().addDays(days), QTime::fromMSecsSinceStartOfDay(int(msecs - days * kMsecsPerDay)));
}

// Months counted from January of year 0, so that adding months carries into the year: March 2001
// is 2001 * 12 + 2 = 24014.
qint64 MonthIndex(const QDate& date) { return qint64(date.year()) * 12 + date.month() - 1; }

QDateTime AddMonths(const QDateTime& value, qint64 months)
{
    const qint64 index = MonthIndex(value.date()) + months;
    const QDate first(int(FloorDiv(index, 12)), int(index - FloorDiv(index, 12) * 12) + 1, 1);
    if (!first.isValid())
        throw InvalidProcedureCallError();
    // The day is cut to the length of the new month: 31 Jan 2001 plus one month takes min(31, 28)
    // and gives 28 Feb.
    return InRange(first.addDays(qMin(value.date().day(), first.daysInMonth()) - 1), value.time());
}

// Years 0-29 are this century's, 30-99 the last one's, as two-digit years are read everywhere.
int FullYear(int year)
{
    if (year >= 0 && year < 30)
        return 2000 + year;
    if (year >= 30 && year < 100)
        return 1900 + year;
    return year;
}

// 1 = January; 0 when the text names no month (full name or its first three letters, any case).
int MonthOfName(const QString& name)
{
    for (int month = 1; month <= 12; ++month) {
        const QString& full = kMonthNames[month];
        // Any beginning of at least three letters matches, so "Sept" finds September; three
        // letters are enough to tell all the months apart.
        if (name.size() >= 3 && full.startsWith(name, Qt::CaseInsensitive))
            return month;
    }
    return 0;
}

// A number is passed on unchecked; a month such as 13 is refused when ParseDate tests the finished
// date.
int MonthOfText(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? number : MonthOfName(text);
}

bool ParseTime(const QString& text, QTime* time)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?<hour>\d{1,2}):(?<minute>\d{1,2})(?::(?<second>\d{1,2}))?\s*(?<meridiem>[AaPp][Mm]?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    int hour = match.captured(u"hour").toInt();
    const QString meridiem = match.captured(u"meridiem").toUpper();
    if (!meridiem.isEmpty()) {
        if (hour < 1 || hour > 12)
            return false;
        // Hour 12 becomes 0 before the afternoon's 12 is added: 12:30 AM is 0:30, 12:30 PM stays
        // 12:30 and 1 PM is 13.
        hour = hour % 12 + (meridiem.startsWith(u'P') ? 12 : 0);
    }
    *time = QTime(hour, match.captured(u"minute").toInt(), match.captured(u"second").toInt());
    return time->isValid();
}

bool ParseDate(const QString& text, QDate* date)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?<first>\d{1,4})\s*[-/. ]\s*(?<middle>\d{1,2}|[A-Za-z]{3,9})(?:\s*[-/., ]\s*(?<last>\d{1,4}))?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const QString first = match.captured(u"first");
    const QString last = match.captured(u"last");
    const int month = MonthOfText(match.captured(u"middle"));
    int year = 0;
    int day = 0;
    // Only a four-digit first part with a last part puts the year first, and that year is taken as
    // written. Otherwise the day leads and a short year goes through FullYear: "5/3/01" is 5 March
    // 2001.
    if (first.size() == 4 && !last.isEmpty()) {
        year = first.toInt();
        day = last.toInt();
    } else {
        day = first.toInt();
        year = last.isEmpty() ? QDate::currentDate().year() : FullYear(last.toInt());
    }
    *date = QDate(year, month, day);
    return date->isValid() && year >= kFirstYear && year <= kLastYear;
}

}  // namespace

QDateTime Date() { return MakeDateTime(QDate::currentDate()); }

QDateTime Now()
{
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    return MakeDateTime(now.date(), QTime(time.hour(), time.minute(), time.second()));
}

QDateTime DateSerial(int year, int month, int day)
{
    const qint64 monthIndex = qint64(FullYear(year)) * 12 + (qint64(month) - 1);
    const qint64 firstYear = FloorDiv(monthIndex, 12);
    // One year of slack on each side lets the day carry back into range: year 10000, month 1, day
    // 0 is 31 Dec 9999. InRange makes the final check.
    if (firstYear < kFirstYear - 1 || firstYear > kLastYear + 1)
        throw InvalidProcedureCallError();
    // Month 13 and day 0 of 2001 give index 24024, hence 1 Jan 2002, and one day back is 31 Dec
    // 2001.
    const QDate first(int(firstYear), int(monthIndex - firstYear * 12) + 1, 1);
    return InRange(first.addDays(qint64(day) - 1), QTime(0, 0));
}

QDateTime DateAdd(const QString& interval, qint64 number, const QDateTime& date)
{
    const QString unit = interval.toLower();
    if (unit == u"yyyy")
        return AddMonths(date, number * 12);
    if (unit == u"q")
        return AddMonths(date, number * 3);
    if (unit == u"m")
        return AddMonths(date, number);
    if (unit == u"y" || unit == u"d" || unit == u"w")
        return InRange(date.date().addDays(number), date.time());
    if (unit == u"ww")
        return InRange(date.date().addDays(number * 7), date.time());
    // Beyond these the result is far out of range anyway; the bound keeps the product from overflowing.
    if (std::llabs(number) > 1'000'000'000'000LL)
        throw InvalidProcedureCallError();
    // At the bound, 10^12 hours make 3.6 * 10^18 ms, still within a qint64.
    if (unit == u"h")
        return FromNaiveMsecs(NaiveMsecs(date) + number * kMsecsPerHour);
    if (unit == u"n")
        return FromNaiveMsecs(NaiveMsecs(date) + number * kMsecsPerMinute);
    if (unit == u"s")
        return FromNaiveMsecs(NaiveMsecs(date) + number * kMsecsPerSecond);
    throw InvalidProcedureCallError();
}

qint64 DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2)
{
    const QString unit = interval.toLower();
    const qint64 days = date1.date().daysTo(date2.date());
    // Counts the marks passed, not the time elapsed: 10:59 to 11:01 is one hour, 11:01 to 11:59
    // none. The count is negative when date2 is the earlier.
    auto boundaries = [&](qint64 length) {
        return FloorDiv(NaiveMsecs(date2), length) - FloorDiv(NaiveMsecs(date1), length);
    };
    if (unit == u"yyyy")
        return date2.date().year() - date1.date().year();
    if (unit == u"q")
        return FloorDiv(MonthIndex(date2.date()), 3) - FloorDiv(MonthIndex(date1.date()), 3);
    if (unit == u"m")
        return MonthIndex(date2.date()) - MonthIndex(date1.date());
    if (unit == u"y" || unit == u"d")
        return days;
    if (unit == u"w")
        return days / 7;
    if (unit == u"ww") {
        // Day 1 (31 Dec 1899) is a Sunday: weeks counted from it start on Sundays.
        const qint64 day1 = DayZero().daysTo(date1.date());
        // Subtracting 1 puts days 1 to 7 in week 0 and Sunday, day 8, in week 1: from day 7 to day
        // 8 the result is 7/7 - 6/7 = 1.
        return FloorDiv(day1 + days - 1, 7) - FloorDiv(day1 - 1, 7);
    }
    if (unit == u"h")
        return boundaries(kMsecsPerHour);
    if (unit == u"n")
        return boundaries(kMsecsPerMinute);
    if (unit == u"s")
        return boundaries(kMsecsPerSecond);
    throw InvalidProcedureCallError();
}

// `value` may be null when only the answer matters, and is written only on success.
bool ParseDateText(const QString& text, QDateTime* value)
{
    // The time, when there is one, is the last part: from the blank before its first ":".
    const QString trimmed = text.trimmed();
    const qsizetype colon = trimmed.indexOf(u':');
    // With no blank before the colon, lastIndexOf gives -1 and the whole text is the time. A blank
    // before "PM" comes after the colon and so splits nothing.
    const qsizetype timeStart = colon < 0 ? trimmed.size() : trimmed.lastIndexOf(u' ', colon) + 1;
    const QString datePart = trimmed.left(timeStart).trimmed();
    const QString timePart = trimmed.mid(timeStart);
    if (datePart.isEmpty() && timePart.isEmpty())
        return false;
    QDate date = DayZero();
    QTime time(0, 0);
    if ((!datePart.isEmpty() && !ParseDate(datePart, &date)) || (!timePart.isEmpty() && !ParseTime(timePart, &time)))
        return false;
    if (value)
        *value = MakeDateTime(date, time);
    return true;
}

// The whole text must parse, so a malformed time raises the error although the time is then
// dropped.
QDateTime DateValue(const QString& text)
{
    QDateTime value;
    if (!ParseDateText(text, &value))
        throw TypeMismatchError();
    return MakeDateTime(value.date());
}

// Numbers answer false here although CDate converts them as serials.
bool IsDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return !IsNull(value);
    case QMetaType::QString:
        return ParseDateText(value.toString(), nullptr);
    default:
        return false;
    }
}

QDateTime CDate(const QVariant& value)
{
    if (IsNull(value))
        throw InvalidUseOfNullError();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return MakeDateTime(value.toDate());
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QString:
        if (QDateTime parsed; ParseDateText(value.toString(), &parsed))
            return parsed;
        throw TypeMismatchError();
    default: {
        const QDateTime converted = FromSerial(CDbl(value));
        // FromSerial returns an empty date-time for a serial out of range or not finite, which
        // becomes an overflow here.
        if (!converted.date().isValid())
            throw OverflowError();
        return converted;
    }
    }
}

int Year(const QDateTime& date) { return date.date().year(); }
int Month(const QDateTime& date) { return date.date().month(); }
int Day(const QDateTime& date) { return date.date().day(); }
int Hour(const QDateTime& date) { return date.time().hour(); }
int Minute(const QDateTime& date) { return date.time().minute(); }
int Second(const QDateTime& date) { return date.time().second(); }

int Weekday(const QDateTime& date, int firstDayOfWeek)
{
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw InvalidProcedureCallError();
    const int sundayBased = date.date().dayOfWeek() % 7 + 1;  // 1 = Sunday ... 7 = Saturday
    // Adding 7 keeps the remainder from going negative: a Sunday in a week starting on Monday
    // gives (1 - 2 + 7) % 7 + 1 = 7.
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

}  // namespace vb
