#pragma once

#include <QString>
#include <QVariant>

// The runtime's Format. Dates (QDateTime, QDate, date text) take date patterns; numbers (numeric types,
// vb::Currency exactly, Booleans as -1 and 0, numeric text) take number patterns. A number under a date
// pattern is read as a date serial and a date under a number pattern as its serial. Null formats as "" (or
// as the fourth section of a number pattern); text that is neither a number nor a date stays as it is.
// The patterns are described in format_date.h and format_number.h.
namespace vb {

QString Format(const QVariant& value, const QString& pattern = QString());

}  // namespace vb
