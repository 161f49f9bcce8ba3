#pragma once

#include "platform/vb/decimal_number.h"

#include <QString>

// Format's number patterns: "0" (a digit, zero when none), "#" (a digit when there is one), "." (the decimal
// point), "," between digit placeholders (thousands groups) or just before the point (divides by 1000), "%"
// (multiplies by 100), up to three sections split by ";" (positive; negative; zero), other characters and
// quoted or backslash-escaped text copied; the named formats "General Number", "Currency", "Fixed",
// "Standard", "Percent", "Yes/No", "True/False", "On/Off". Rounding is half away from zero.
namespace vb {

// Whether the pattern is one of the named number formats (any case).
bool IsNamedNumberFormat(const QString& pattern);

// An empty pattern is "General Number".
QString FormatNumber(const DecimalNumber& value, const QString& pattern);

}  // namespace vb
