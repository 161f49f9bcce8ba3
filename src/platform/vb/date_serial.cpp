#include "platform/vb/date_serial.h"

#include <cmath>

namespace vb {

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// The runtime's date range: 1 Jan 100 to 31 Dec 9999.
constexpr double kFirstSerial = -657434.0;
constexpr double kLastSerial = 2958466.0;

}  // namespace

QDateTime MakeDateTime(const QDate& date, const QTime& time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid() && date.isValid() && time.isValid())
        return QDateTime(date, time, Qt::UTC);
    return local;
}

double ToSerial(const QDate& date)
{
    return static_cast<double>(DayZero().daysTo(date));
}

double ToSerial(const QDateTime& dateTime)
{
    const double day = ToSerial(dateTime.date());
    const double timeFraction = dateTime.time().msecsSinceStartOfDay() / static_cast<double>(kMsecsPerDay);
    return day < 0 ? day - timeFraction : day + timeFraction;
}

QDateTime FromSerial(double serial)
{
    if (!std::isfinite(serial) || serial < kFirstSerial || serial >= kLastSerial)
        return {};
    const double day = std::trunc(serial);
    qint64 msecs = std::llround(std::fabs(serial - day) * kMsecsPerDay);
    QDate date = DayZero().addDays(static_cast<qint64>(day));
    if (msecs >= kMsecsPerDay) {
        date = date.addDays(1);
        msecs -= kMsecsPerDay;
    }
    return MakeDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

}  // namespace vb
