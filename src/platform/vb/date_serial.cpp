#include "platform/vb/date_serial.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace vb {

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// The runtime's date range: 1 Jan 100 to 31 Dec 9999.
constexpr double kFirstSerial = -657434.0;
constexpr double kLastSerial = 2958466.0;

QDateTime BuildDateTime(const QDate& date, const QTime& time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid() && date.isValid() && time.isValid())
        return QDateTime(date, time, Qt::UTC);
    return local;
}

// The local date-time of a day's time from the day's offset from UTC, where the day has one offset all through (no
// change to or from summer time): taken from UTC milliseconds, a local date-time asks the C library to convert
// them, which does not look at the zone's file again, where building it from the local date and time does.
class DayOffsets {
public:
    QDateTime Get(const QDate& date, const QTime& time)
    {
        const qint64 day = date.toJulianDay();
        if (day != day_) {
            day_ = day;
            const QDateTime start = BuildDateTime(date, QTime(0, 0));
            const QDateTime end = BuildDateTime(date.addDays(1), QTime(0, 0));
            steady_ = start.isValid() && end.isValid() && start.timeSpec() == Qt::LocalTime
                      && start.offsetFromUtc() == end.offsetFromUtc();
            startUtcMs_ = start.toMSecsSinceEpoch();
        }
        if (!steady_)
            return BuildDateTime(date, time);
        return QDateTime::fromMSecsSinceEpoch(startUtcMs_ + time.msecsSinceStartOfDay(), Qt::LocalTime);
    }
    void Clear() { day_ = std::numeric_limits<qint64>::min(); }

private:
    qint64 day_ = std::numeric_limits<qint64>::min();
    bool steady_ = false;
    qint64 startUtcMs_ = 0;
};

// Building a local date-time asks the C library for the zone's offset, and while TZ is unset it looks at
// /etc/localtime again at every call (microseconds each). Reading rows meets the same dates again and again, so
// each thread keeps the last ones built, all dropped when TZ changes. There are slots enough for every day of a
// few decades, so that a catalogue read in title order (registration dates in no order) finds its dates here; a
// time not met before on the day last met is built from that day's offset (a log read in order: a new minute at
// every row).
class RecentDateTimes {
public:
    QDateTime Get(const QDate& date, const QTime& time)
    {
        DropAllIfZoneChanged();
        const qint64 day = date.toJulianDay();
        const int msecs = time.msecsSinceStartOfDay();
        if (slots_.empty())
            slots_.resize(kSlots);
        Slot& slot = slots_[static_cast<std::size_t>((day * 31 + msecs / 1000) & (kSlots - 1))];
        if (!slot.filled || slot.day != day || slot.msecs != msecs)
            slot = Slot{true, day, msecs, days_.Get(date, time)};
        return slot.value;
    }

private:
    static constexpr qint64 kSlots = 16384;
    struct Slot {
        bool filled = false;
        qint64 day = 0;
        int msecs = 0;
        QDateTime value;
    };

    void DropAllIfZoneChanged()
    {
        const char* zone = std::getenv("TZ");
        if (zone == nullptr ? !zoneSet_ : zoneSet_ && zone_ == zone)
            return;
        zoneSet_ = zone != nullptr;
        zone_ = zone == nullptr ? std::string() : std::string(zone);
        slots_.clear();
        days_.Clear();
    }

    bool zoneSet_ = false;
    std::string zone_;
    std::vector<Slot> slots_;   // made at the first use, on the heap
    DayOffsets days_;
};

}  // namespace

QDateTime MakeDateTime(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return BuildDateTime(date, time);
    thread_local RecentDateTimes recent;
    return recent.Get(date, time);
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
