#pragma once

#include <QString>
#include <QtGlobal>

// A number as decimal digits, the common ground of Str and Format: doubles pass through the 15 significant
// digits the runtime shows, Currency and whole numbers stay exact.
namespace vb {

struct DecimalNumber {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    QString digits;
    // Where the decimal point stands: the value is 0.<digits> x 10^pointPosition.
    int pointPosition = 0;

    static DecimalNumber FromDouble(double value);
    // units x 10^-scale, exactly (a Currency is FromScaledInteger(units, 4)).
    static DecimalNumber FromScaledInteger(qint64 units, int scale);

    bool IsZero() const { return digits.isEmpty(); }
    // Rounded half away from zero to the given count of decimals (negative: to tens, hundreds, ...).
    DecimalNumber RoundedTo(int decimals) const;
    // Digits before the point (empty for a value below 1) and the given count of digits after it.
    QString IntegerDigits() const;
    QString FractionDigits(int count) const;
    // The runtime's general form: up to 15 significant digits, exponent form from 1E+15 and below 1E-04,
    // "0" for zero; no sign. withLeadingZero = false drops the "0" before the point of a fraction, as Str does.
    QString GeneralText(bool withLeadingZero) const;
};

}  // namespace vb
