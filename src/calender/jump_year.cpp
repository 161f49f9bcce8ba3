/*
 * Turns the typed year into a whole number, then tests it against the limits, so 2100.5 rounds to
 * 2100 and passes while 2101 is refused.
 */
#include "jump_year.h"

#include "month_arithmetic.h"
#include "platform/vb/number_conversion.h"

namespace calender {

double Typed_year(const QString& text)
{
    return vb::RoundHalfEven(vb::ValOrInfinity(text));
}

QString Year_limit_message(double year)
{
    if (year > LAST_YEAR)
        return QStringLiteral("You cannot specify a year after 2100");
    if (year < FIRST_YEAR)
        return QStringLiteral("You cannot specify a year before 1800");
    return {};
}

}  // namespace calender
