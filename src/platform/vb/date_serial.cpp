#include "platform/vb/date_serial.h"

#include <cmath>
#include <cstdlib>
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

// Building a local date-time asks the C library for the zone's offset, and while TZ is unset it looks at
// /etc/localtime again at every call (microseconds each). Reading rows meets the same dates again and again, so
// each thread keeps the last ones built, all dropped when TZ changes. There are slots enough for every day of a
// few decades, so that a catalogue read in title order (registration dates in no order) finds its dates here.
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
            slot = Slot{true, day, msecs, BuildDateTime(date, time)};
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
    }

    bool zoneSet_ = false;
    std::string zone_;
    std::vector<Slot> slots_;   // made at the first use, on the heap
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
