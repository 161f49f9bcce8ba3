// The year typed in the Jump To dialog: how it is read and which years are admitted.
#pragma once

#include <QString>

namespace calender {

// The number at the start of the text as the runtime's Val reads it (0 when there is none), rounded to a
// whole number half to even, as the runtime rounds. Not narrowed: six digits stay six digits, and digits beyond
// any number read as an infinity of their sign, so that they are refused as after 2100 (or before 1800).
double Typed_year(const QString& text);

// The message that refuses a year, or an empty text for a year from 1800 to 2100.
QString Year_limit_message(double year);

}  // namespace calender
