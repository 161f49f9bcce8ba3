// The years the Jump To dialog admits.
#pragma once

#include <QString>

namespace calender {

// The message that refuses a typed year, or an empty text for a year from 1800 to 2100. Takes the value
// as read, before any narrowing, so a year of any number of digits gets its message.
QString Year_limit_message(double year);

}  // namespace calender
