/*
 * Works from the values passed in and keeps no state: a step tests the limit before finding the
 * neighbour, and a day's cell follows from the month's first weekday.
 */
#include "month_arithmetic.h"

#include "platform/vb/date_functions.h"

namespace calender {

bool Is_leap_year(int year)
{
    // Century years need the 400 rule: February has 28 days in 1900 but 29 in 2000.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

short Days_in_month(Month shown)
{
    switch (shown.month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return Is_leap_year(shown.year) ? 29 : 28;
    default:
        return 30;
    }
}

short First_weekday(Month shown)
{
    return static_cast<short>(vb::Weekday(vb::DateSerial(shown.year, shown.month, 1)));
}

Month Adjacent_month(Month shown, Direction direction)
{
    if (direction == Direction::Next)
        return shown.month == 12 ? Month{1, static_cast<short>(shown.year + 1)}
                                 : Month{static_cast<short>(shown.month + 1), shown.year};
    return shown.month == 1 ? Month{12, static_cast<short>(shown.year - 1)}
                            : Month{static_cast<short>(shown.month - 1), shown.year};
}

std::optional<Month> Step_within_limits(Month shown, Direction direction)
{
    const Month limit = direction == Direction::Next ? Month{12, LAST_YEAR} : Month{1, FIRST_YEAR};
    if (shown == limit)
        return std::nullopt;
    return Adjacent_month(shown, direction);
}

Grid_cell Cell_of_day(short first_weekday, int day)
{
    // Both numbers count from 1, so each loses one: with a first weekday of 7, day 31 has offset 6
    // + 30 = 36, which is row 6, column 1.
    const int offset = (first_weekday - 1) + (day - 1);
    return {1 + offset / WEEK_DAYS, offset % WEEK_DAYS};
}

}  // namespace calender
