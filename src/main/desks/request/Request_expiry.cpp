#include "main/desks/request/Request_expiry.h"

#include "Settings_store.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace sheld {

QDateTime Date_after_period(const QDateTime& start, const QString& period)
{
    const int months = vb::CInt(vb::Val(vb::Left(period, 2)));
    const int days = vb::CInt(vb::Val(vb::Right(period, 2)));
    return vb::DateSerial(vb::Year(start), vb::Month(start) + months, vb::Day(start) + days);
}

QDateTime Request_expiry_date(const QDateTime& date_due)
{
    return Date_after_period(date_due, vb::Trim(Read_setup_value(QStringLiteral("request valid for"), true)));
}

} // namespace sheld
