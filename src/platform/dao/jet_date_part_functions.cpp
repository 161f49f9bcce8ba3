// The date functions that statements call beyond the first few: DateSerial, DatePart, Weekday, WeekdayName,
// MonthName, TimeValue, Hour, Minute, Second, Time and FormatDateTime. Dates go in and out as serials.
#include "platform/dao/jet_function_arguments.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/date_names.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"
#include "platform/vb/format_date.h"
#include "platform/vb/runtime_error.h"

namespace dao::jet {

namespace {

// The runtime's first day of the week: 1 = Sunday ... 7 = Saturday; 0 (the system's) is Sunday here.
int FirstDayOfWeek(const Arguments& a, int i)
{
    const int first = a.WholeOr(i, 1);
    if (first < 0 || first > 7)
        throw vb::InvalidProcedureCallError();
    return first == 0 ? 1 : first;
}

// The week of the year that holds the date, weeks starting on `firstDay`: 1 = the week of 1 January, 2 = the first
// week with at least four days, 3 = the first full week (0 is the system's, the first).
int WeekOfYear(const QDate& date, int firstDay, int firstWeek)
{
    if (firstWeek < 0 || firstWeek > 3)
        throw vb::InvalidProcedureCallError();
    const auto weekStart = [&](const QDate& day) {
        const int sundayBased = day.dayOfWeek() % 7 + 1;
        return day.addDays(-((sundayBased - firstDay + 7) % 7));
    };
    const auto firstWeekStart = [&](int year) {
        const QDate january1(year, 1, 1);
        const QDate start = weekStart(january1);
        const qint64 daysInYear = 7 - start.daysTo(january1);  // days of that week within the year
        if ((firstWeek == 2 && daysInYear < 4) || (firstWeek == 3 && daysInYear < 7))
            return start.addDays(7);
        return start;
    };
    // As the runtime counts, the last days of a year stay in its last week (53) even where they begin the next
    // year's first week.
    QDate start = firstWeekStart(date.year());
    if (date < start)
        start = firstWeekStart(date.year() - 1);
    return static_cast<int>(start.daysTo(date) / 7) + 1;
}

QVariant DatePart(const Arguments& a)
{
    const QString interval = a.Text(0).toLower();
    const QDateTime value = a.DateTime(1);
    const int firstDay = FirstDayOfWeek(a, 2);
    if (interval == QLatin1String("yyyy"))
        return value.date().year();
    if (interval == QLatin1String("q"))
        return (value.date().month() - 1) / 3 + 1;
    if (interval == QLatin1String("m"))
        return value.date().month();
    if (interval == QLatin1String("y"))
        return value.date().dayOfYear();
    if (interval == QLatin1String("d"))
        return value.date().day();
    if (interval == QLatin1String("w"))
        return vb::Weekday(value, firstDay);
    if (interval == QLatin1String("ww"))
        return WeekOfYear(value.date(), firstDay, a.WholeOr(3, 1));
    if (interval == QLatin1String("h"))
        return vb::Hour(value);
    if (interval == QLatin1String("n"))
        return vb::Minute(value);
    if (interval == QLatin1String("s"))
        return vb::Second(value);
    throw vb::InvalidProcedureCallError();
}

// WeekdayName(1) is the first day of the week, Sunday unless given.
QVariant WeekdayName(const Arguments& a)
{
    const int day = a.Whole(0);
    if (day < 1 || day > 7)
        throw vb::InvalidProcedureCallError();
    const int sundayBased = (day - 1 + FirstDayOfWeek(a, 2) - 1) % 7;  // 0 = Sunday
    const QString& name = vb::kDayNames[sundayBased == 0 ? 7 : sundayBased];
    return a.WholeOr(1, 0) != 0 ? vb::Abbreviated(name) : name;
}

QVariant MonthName(const Arguments& a)
{
    const int month = a.Whole(0);
    if (month < 1 || month > 12)
        throw vb::InvalidProcedureCallError();
    const QString& name = vb::kMonthNames[month];
    return a.WholeOr(1, 0) != 0 ? vb::Abbreviated(name) : name;
}

// The time of day alone, as a fraction of day 0.
double TimeSerial(const QDateTime& value) { return vb::ToSerial(vb::MakeDateTime(vb::DayZero(), value.time())); }

QVariant FormatDateTime(const Arguments& a)
{
    static const char* const kNamedFormats[] = {"General Date", "Long Date", "Short Date", "Long Time", "Short Time"};
    const int named = a.WholeOr(1, 0);
    if (named < 0 || named > 4)
        throw vb::InvalidProcedureCallError();
    return vb::Format(a.DateTime(0), QLatin1String(kNamedFormats[named]));
}

// Format(value[, pattern[, first day of the week[, first week of the year]]]): the pattern's w and ww follow the
// given week, written into the pattern as quoted text where they differ from Format's own (weeks from Sunday, the
// first holding 1 January).
QVariant FormatWithWeeks(const Arguments& a)
{
    const QVariant value = a.Variant(0);
    const QString pattern = a.Count() > 1 ? a.Text(1) : QString();
    const int firstDay = FirstDayOfWeek(a, 2);
    const int firstWeek = a.WholeOr(3, 1);
    if ((firstDay != 1 || (firstWeek != 0 && firstWeek != 1)) && !value.isNull() && vb::IsDatePattern(pattern)) {
        const QDateTime date = a.DateTime(0);
        QString rewritten;
        bool quoted = false;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (c == u'"')
                quoted = !quoted;
            if (quoted || c.toLower() != u'w') {
                rewritten += c;
                if (!quoted && c == u'\\' && i + 1 < pattern.size())
                    rewritten += pattern[++i];
                continue;
            }
            const bool week = i + 1 < pattern.size() && pattern[i + 1].toLower() == u'w';
            const int number = week ? WeekOfYear(date.date(), firstDay, firstWeek) : vb::Weekday(date, firstDay);
            rewritten += u'"' + QString::number(number) + u'"';
            if (week)
                ++i;
        }
        return vb::FormatDate(date, rewritten);  // as a date, though the pattern may have no date letters left
    }
    return vb::Format(value, pattern);
}

const Registration kDateParts[] = {
    // Dates are serials here, and the runtime formats a number under a date pattern as a date.
    {{"Format", "jet_format", 1, 4}, FormatWithWeeks, false},
    {{"DateSerial", "jet_dateserial", 3, 3},
     [](const Arguments& a) -> QVariant { return vb::ToSerial(vb::DateSerial(a.Whole(0), a.Whole(1), a.Whole(2))); }},
    {{"DatePart", "jet_datepart", 2, 4}, DatePart},
    {{"Weekday", "jet_weekday", 1, 2},
     [](const Arguments& a) -> QVariant { return vb::Weekday(a.DateTime(0), FirstDayOfWeek(a, 1)); }},
    {{"WeekdayName", "jet_weekdayname", 1, 3}, WeekdayName},
    {{"MonthName", "jet_monthname", 1, 2}, MonthName},
    {{"TimeValue", "jet_timevalue", 1, 1}, [](const Arguments& a) -> QVariant { return TimeSerial(a.DateTime(0)); }},
    {{"Hour", "jet_hour", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Hour(a.DateTime(0)); }},
    {{"Minute", "jet_minute", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Minute(a.DateTime(0)); }},
    {{"Second", "jet_second", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Second(a.DateTime(0)); }},
    {{"Time", "jet_time", 0, 0}, [](const Arguments&) -> QVariant { return TimeSerial(vb::Now()); }, true, false},
    {{"FormatDateTime", "jet_formatdatetime", 1, 2}, FormatDateTime},
};

}  // namespace

std::span<const Registration> DatePartFunctions() { return kDateParts; }

}  // namespace dao::jet
