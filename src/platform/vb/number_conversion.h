#pragma once

#include "platform/vb/currency.h"

#include <QString>
#include <QVariant>

// The runtime's number conversions. Out-of-range results raise error 6 "Overflow", text that is not a number
// raises error 13 "Type mismatch", a Null raises error 94 "Invalid use of Null".
namespace vb {

// The leading number of a text: blanks, tabs and line feeds are skipped anywhere, "&H" and "&O" (or "&")
// prefixes read hexadecimal and octal, reading stops at the first character that cannot continue the
// number, and a text without a number gives 0.
double Val(const QString& text);
// Val for a check that compares a typed number with its limits: a number beyond the range of a double reads as
// an infinity of its sign (and one too near 0 as 0) instead of raising Overflow, so that a long run of digits is
// simply above any maximum.
double ValOrInfinity(const QString& text);

// A number as text with a leading blank when it is not negative, "-" when it is; fractions lose the zero in
// front of the point (" .5").
QString Str(double value);
QString Str(qint64 value);
QString Str(Currency value);
inline QString Str(int value) { return Str(qint64(value)); }
// A field's value: whole numbers and Currency exactly, others through CDbl.
QString Str(const QVariant& value);

// Round half to even, as the runtime rounds when it converts to a whole number.
double RoundHalfEven(double value);

// Whether the text reads as a number as a whole (blanks around, sign, digits, "," groups, point, exponent,
// "&H"/"&O"); on success the number is stored in *value when given.
bool ParseNumericText(const QString& text, double* value = nullptr);
bool IsNumeric(const QVariant& value);

// Numbers, numeric texts, Booleans (True is -1), dates (their serial) and Currency convert; others raise 13.
double CDbl(const QVariant& value);
qint16 CInt(double value);
qint16 CInt(const QVariant& value);
qint32 CLng(double value);
qint32 CLng(const QVariant& value);
Currency CCur(const QVariant& value);

// Whether the variant holds a value the runtime treats as Null (an invalid or null QVariant).
bool IsNull(const QVariant& value);

}  // namespace vb
