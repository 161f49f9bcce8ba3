// The five-digit date display code of the "date" setting, turned into a date format of the runtime's Format.
// Digits, each a 1-based choice: weekday (dddd, ddd, none), day (dd, d), month (mmmm, mmm, mm, m),
// year (yyyy, yy), separator ("/", "-", " "). Any other digit gives an empty part.
#pragma once

#include <QString>

namespace sheld {

QString Date_format_from_code(const QString& code);

} // namespace sheld
