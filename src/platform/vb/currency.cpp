#include "platform/vb/currency.h"

#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"

#include <cmath>

namespace vb {

namespace {

// 2^63: the first scaled value that no longer fits the units.
constexpr double kUnitsLimit = 9223372036854775808.0;

// The result is taken by reference: the order in which a call's arguments are evaluated is unspecified, so a copy
// could be made before the overflow builtin beside it has written the value.
qint64 Checked(bool overflowed, const qint64& result)
{
    if (overflowed)
        throw OverflowError();
    return result;
}

}  // namespace

Currency Currency::FromDouble(double value)
{
    const double scaled = RoundHalfEven(value * kUnitsPerWhole);
    if (!std::isfinite(scaled) || scaled < -kUnitsLimit || scaled >= kUnitsLimit)
        throw OverflowError();
    return Currency{static_cast<qint64>(scaled)};
}

Currency Currency::FromWhole(qint64 whole)
{
    qint64 result = 0;
    return Currency{Checked(__builtin_mul_overflow(whole, kUnitsPerWhole, &result), result)};
}

Currency& Currency::operator+=(Currency other)
{
    qint64 result = 0;
    units = Checked(__builtin_add_overflow(units, other.units, &result), result);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    qint64 result = 0;
    units = Checked(__builtin_sub_overflow(units, other.units, &result), result);
    return *this;
}

Currency& Currency::operator*=(qint64 factor)
{
    qint64 result = 0;
    units = Checked(__builtin_mul_overflow(units, factor, &result), result);
    return *this;
}

}  // namespace vb
