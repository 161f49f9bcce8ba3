#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <compare>

namespace vb {

// The runtime's Currency: an exact count of ten-thousandths of the unit, so that sums of money never drift.
// Arithmetic out of range raises the runtime's error 6 "Overflow".
struct Currency {
    qint64 units = 0;

    static constexpr qint64 kUnitsPerWhole = 10000;

    // Rounded to 4 decimals, half to even as the runtime rounds.
    static Currency FromDouble(double value);
    static Currency FromWhole(qint64 whole);
    double ToDouble() const { return static_cast<double>(units) / kUnitsPerWhole; }

    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(qint64 factor);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, qint64 factor) { return a *= factor; }
    friend Currency operator*(qint64 factor, Currency a) { return a *= factor; }
    friend Currency operator-(Currency a) { return Currency{} - a; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr std::strong_ordering operator<=>(Currency, Currency) = default;
};

}  // namespace vb

Q_DECLARE_METATYPE(vb::Currency)
