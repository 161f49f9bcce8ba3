/*
 * Compares a year with both limits, which are themselves admitted; the messages spell the numbers
 * out, so they must change with the constants.
 */
#include "year_limits.h"

#include "month_arithmetic.h"

namespace calender {

QString Year_limit_message(double year)
{
    if (year > LAST_YEAR)
        return QStringLiteral("You cannot specify a year after 2100");
    if (year < FIRST_YEAR)
        return QStringLiteral("You cannot specify a year before 1800");
    return {};
}

}  // namespace calender
