// Month arithmetic of the calendar: which weekday a month starts on, how many days it has, which month
// lies before or after it, and where each day falls in the six-week grid. No windows here.
#pragma once

#include <optional>

namespace calender {

// The months the calendar can step to: January 1800 to December 2100.
inline constexpr short FIRST_YEAR = 1800;
inline constexpr short LAST_YEAR = 2100;

// The grid below the weekday header: six weeks of seven days, Sunday first.
inline constexpr int WEEK_ROWS = 6;
inline constexpr int WEEK_DAYS = 7;

struct Month {
    short month;  // 1 to 12
    short year;
    friend bool operator==(const Month&, const Month&) = default;
};

enum class Direction { Previous, Next };

bool Is_leap_year(int year);

// 28 to 31; 30 for a month number outside 1 to 12.
short Days_in_month(Month shown);

// Weekday of the 1st of the month, 1 = Sunday to 7 = Saturday.
short First_weekday(Month shown);

// The neighbouring month, without regard to the calendar's limits.
Month Adjacent_month(Month shown, Direction direction);

// The neighbouring month, or nothing past December 2100 or before January 1800. Only those two edges stop a
// step: a month beyond them (today's, on a clock far off) still steps freely.
std::optional<Month> Step_within_limits(Month shown, Direction direction);

// Grid place of a day: row 1 to 6 (row 0 is the header), column 0 (Sunday) to 6 (Saturday).
struct Grid_cell {
    int row;
    int col;
    friend bool operator==(const Grid_cell&, const Grid_cell&) = default;
};

// Where day `day` (1 and up) of a month starting on `first_weekday` stands; day n + 1 of an n-day month
// is the cell after its last day, where drawing the month leaves the grid's cursor.
Grid_cell Cell_of_day(short first_weekday, int day);

}  // namespace calender
