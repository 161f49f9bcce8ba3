/*
 * Splits a four-digit period into its two numbers and leaves the carrying to DateSerial.
 */
#include "main/desks/common/Period_dates.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace sheld {

QDateTime Date_after_period(const QDateTime& start, const QString& period)
{
    const int months = vb::CInt(vb::Val(vb::Left(period, 2)));
    const int days = vb::CInt(vb::Val(vb::Right(period, 2)));
    // "0215" after 20 December 2023 asks for month 14, day 35, which is 6 March 2024.
    return vb::DateSerial(vb::Year(start), vb::Month(start) + months, vb::Day(start) + days);
}

}  // namespace sheld
