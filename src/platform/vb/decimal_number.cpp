#include "platform/vb/decimal_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vb {

namespace {

constexpr int kSignificantDigits = 15;

void StripZeros(DecimalNumber& number)
{
    qsizetype leading = 0;
    while (leading < number.digits.size() && number.digits[leading] == u'0')
        ++leading;
    number.digits.remove(0, leading);
    number.pointPosition -= static_cast<int>(leading);
    while (!number.digits.isEmpty() && number.digits.back() == u'0')
        number.digits.chop(1);
    if (number.digits.isEmpty()) {
        number.pointPosition = 0;
        number.negative = false;
    }
}

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value)
{
    DecimalNumber number;
    if (value == 0 || !std::isfinite(value))
        return number;
    // "d.dddddddddddddde+XX": the runtime's 15 significant digits.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const qsizetype exponentAt = text.indexOf(u'e');
    number.negative = value < 0;
    number.digits = text.left(1) + text.mid(2, exponentAt - 2);
    number.pointPosition = text.mid(exponentAt + 1).toInt() + 1;
    StripZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromScaledInteger(qint64 units, int scale)
{
    DecimalNumber number;
    number.negative = units < 0;
    // Through unsigned, so that the most negative value keeps its digits.
    const quint64 magnitude = units < 0 ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
    number.digits = QString::number(magnitude);
    number.pointPosition = static_cast<int>(number.digits.size()) - scale;
    StripZeros(number);
    return number;
}

DecimalNumber DecimalNumber::RoundedTo(int decimals) const
{
    const int kept = pointPosition + decimals;
    if (kept >= digits.size())
        return *this;
    DecimalNumber rounded = *this;
    if (kept < 0) {
        rounded.digits.clear();
        StripZeros(rounded);
        return rounded;
    }
    rounded.digits = digits.left(kept);
    if (digits[kept] >= u'5') {
        // Carry from the last kept digit leftwards; a carry out of the first adds a digit in front.
        int index = kept - 1;
        while (index >= 0 && rounded.digits[index] == u'9')
            rounded.digits[index--] = u'0';
        if (index >= 0) {
            rounded.digits[index] = QChar(rounded.digits[index].unicode() + 1);
        } else {
            rounded.digits.prepend(u'1');
            ++rounded.pointPosition;
        }
    }
    StripZeros(rounded);
    return rounded;
}

QString DecimalNumber::IntegerDigits() const
{
    if (pointPosition <= 0)
        return QString();
    return digits.left(pointPosition).leftJustified(pointPosition, u'0');
}

QString DecimalNumber::FractionDigits(int count) const
{
    QString fraction;
    if (pointPosition < 0)
        fraction = QString(-pointPosition, u'0') + digits;
    else
        fraction = digits.mid(pointPosition);
    return fraction.left(count).leftJustified(count, u'0');
}

QString DecimalNumber::GeneralText(bool withLeadingZero) const
{
    if (IsZero())
        return QStringLiteral("0");
    const int exponent = pointPosition - 1;
    if (exponent >= kSignificantDigits || exponent < -4) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += u'.' + digits.mid(1);
        return mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
               + QString::number(std::abs(exponent)).rightJustified(2, u'0');
    }
    QString integerPart = IntegerDigits();
    if (integerPart.isEmpty() && withLeadingZero)
        integerPart = QStringLiteral("0");
    const int fractionLength = static_cast<int>(digits.size()) - pointPosition;
    if (fractionLength <= 0)
        return integerPart;
    return integerPart + u'.' + FractionDigits(fractionLength);
}

}  // namespace vb
