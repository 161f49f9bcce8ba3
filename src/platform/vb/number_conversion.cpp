/*
 * Turns text, variants and doubles into numbers, and numbers back into text, by the runtime's
 * rules. On the text side ReadRadixDigits and ReadDecimal collect the characters of a number, then
 * FromRadixDigits and FromDecimalText compute its value. Val takes what they find at the front of
 * a text, while ParseNumericText demands that they reach its end. CDbl builds on ParseNumericText
 * for strings, and the variant forms of CInt, CLng and CCur build on CDbl. No state is kept
 * between calls, and RoundHalfEven restores the floating-point rounding mode it changes.
 */
#include "platform/vb/number_conversion.h"

#include "platform/vb/date_serial.h"
#include "platform/vb/decimal_number.h"
#include "platform/vb/runtime_error.h"

#include <QDateTime>
#include <cfenv>
#include <cmath>
#include <limits>

namespace vb {

namespace {

// What a number beyond the range of a double becomes.
enum class Beyond_range { Overflow, Infinity };

bool IsValSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// The digit starts out equal to the base, so a character that is no digit at all fails the final
// comparison. An "8" in base 8 fails it too (8 < 8) and so ends an octal number.
bool IsDigitOfBase(QChar c, int base)
{
    const char16_t code = c.unicode();
    int digit = base;
    if (code >= u'0' && code <= u'9')
        digit = code - u'0';
    else if (code >= u'a' && code <= u'f')
        digit = code - u'a' + 10;
    else if (code >= u'A' && code <= u'F')
        digit = code - u'A' + 10;
    return digit < base;
}

// A "&H" or "&O" number reads as a 16-bit value when it fits 16 bits, else as a 32-bit one, as the runtime's
// Integer and Long literals do: &HFFFF is -1, &H10000 is 65536.
double FromRadixDigits(const QString& digits, int base, Beyond_range beyond)
{
    // A prefix without digits is 0 for Val; ParseNumericText turns such a text down before it gets
    // here.
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const quint64 magnitude = digits.toULongLong(&ok, base);
    // The parse itself fails beyond 64 bits; values of 33 to 64 bits parse but are still too large
    // for a Long.
    if (!ok || magnitude > 0xFFFFFFFFull) {
        if (beyond == Beyond_range::Infinity)
            return std::numeric_limits<double>::infinity();
        throw OverflowError();
    }
    // The cast through the unsigned type keeps the bit pattern: &H7FFF stays 32767, while &H8000
    // has the magnitude 32768 and becomes -32768.
    if (magnitude <= 0xFFFF)
        return static_cast<qint16>(static_cast<quint16>(magnitude));
    return static_cast<qint32>(static_cast<quint32>(magnitude));
}

// A decimal number in C form ("-12.5e3") to a double; out of the double range is an overflow, or an infinity of
// the number's sign (a number too near 0 for a double is then 0).
double FromDecimalText(const QString& text, Beyond_range beyond)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    if (beyond == Beyond_range::Overflow)
        throw OverflowError();
    if (!std::isinf(value))
        return 0;
    return text.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Reads a radix number after "&" at position; returns the end of the digits read.
qsizetype ReadRadixDigits(const QString& text, qsizetype position, int* base, QString* digits)
{
    *base = 8;
    // With neither letter the base stays 8, so a bare "&17" reads as octal 15.
    if (position < text.size() && (text[position] == u'H' || text[position] == u'h')) {
        *base = 16;
        ++position;
    } else if (position < text.size() && (text[position] == u'O' || text[position] == u'o')) {
        ++position;
    }
    while (position < text.size() && IsDigitOfBase(text[position], *base))
        *digits += text[position++];
    return position;
}

// Reads the longest decimal number at the front of text (sign, digits, point, exponent with "E" or "D"),
// returning it in C form; *digitCount counts the digits of the mantissa.
qsizetype ReadDecimal(const QString& text, QString* number, int* digitCount, bool allowGroups)
{
    qsizetype position = 0;
    *digitCount = 0;
    // Commas are passed over without being copied, once a digit has been read and where groups are
    // allowed. The length of a group is not checked: "1,234" and "12,34" both give 1234.
    auto readDigits = [&](bool groups) {
        while (position < text.size()) {
            const QChar c = text[position];
            // QChar::isDigit also accepts the digits of other scripts; the limit of 128 keeps to
            // ASCII, which is what the C form needs.
            if (c.isDigit() && c.unicode() < 128) {
                *number += c;
                ++*digitCount;
            } else if (!(groups && c == u',' && *digitCount > 0)) {
                break;
            }
            ++position;
        }
    };
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-'))
        *number += text[position++];
    readDigits(allowGroups);
    if (position < text.size() && text[position] == u'.') {
        *number += u'.';
        ++position;
        // The count runs on across the point, so ".5" and "5." each have one digit and are
        // numbers, while "." has none. Groups are off here: a comma after the point ends the
        // number.
        readDigits(false);
    }
    if (*digitCount == 0 || position >= text.size())
        return position;
    const QChar marker = text[position].toUpper();
    if (marker != u'E' && marker != u'D')
        return position;
    // The exponent is collected apart and joined on once it has a digit. For "12e+" the number
    // stays "12" and the returned position is 2, so Val gives 12 and ParseNumericText sees unread
    // text and refuses.
    qsizetype exponentAt = position + 1;
    QString exponent = QStringLiteral("e");
    if (exponentAt < text.size() && (text[exponentAt] == u'+' || text[exponentAt] == u'-'))
        exponent += text[exponentAt++];
    const qsizetype digitsAt = exponentAt;
    while (exponentAt < text.size() && text[exponentAt].isDigit() && text[exponentAt].unicode() < 128)
        exponent += text[exponentAt++];
    if (exponentAt == digitsAt)
        return position;
    *number += exponent;
    return exponentAt;
}

double RoundToWhole(double value, double minimum, double maximum)
{
    const double rounded = RoundHalfEven(value);
    // The test is written as a negation so that a NaN, which fails both comparisons, also raises
    // Overflow. It looks at the rounded value: for CInt 32767.4 passes as 32767, but 32767.5
    // rounds to 32768 and is refused.
    if (!(rounded >= minimum && rounded <= maximum))
        throw OverflowError();
    return rounded;
}

QString WithSign(const DecimalNumber& number)
{
    return (number.negative ? QStringLiteral("-") : QStringLiteral(" ")) + number.GeneralText(false);
}

// The leading number of a text, as Val reads it.
double LeadingNumber(const QString& text, Beyond_range beyond)
{
    // Blanks go before the reading starts, so those inside a number do not end it: "1 2 3" reads
    // as 123.
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!IsValSkipped(c))
            compact += c;
    }
    if (compact.startsWith(u'&')) {
        int base = 8;
        QString digits;
        ReadRadixDigits(compact, 1, &base, &digits);
        return FromRadixDigits(digits, base, beyond);
    }
    QString number;
    int digitCount = 0;
    ReadDecimal(compact, &number, &digitCount, false);
    // Text such as "-" or "abc" yields no digit and must not reach FromDecimalText, which would
    // treat the failed conversion as out of range.
    return digitCount == 0 ? 0.0 : FromDecimalText(number, beyond);
}

}  // namespace

double Val(const QString& text)
{
    return LeadingNumber(text, Beyond_range::Overflow);
}

double ValOrInfinity(const QString& text)
{
    return LeadingNumber(text, Beyond_range::Infinity);
}

QString Str(double value) { return WithSign(DecimalNumber::FromDouble(value)); }

QString Str(qint64 value)
{
    // A whole number of up to 15 digits reads as its digits: made directly, since a report measures every number
    // of a result this way.
    constexpr qint64 kPlainDigitsBelow = 1000000000000000LL;
    // Both bounds are exclusive, which keeps the shortcut to 15 digits at most. A 0 counts as not
    // negative and gives " 0".
    if (value > -kPlainDigitsBelow && value < kPlainDigitsBelow)
        return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
    return WithSign(DecimalNumber::FromScaledInteger(value, 0));
}

// The units go in as a whole number with four decimals, so 12500 units read as 1.25 without
// passing through a double.
QString Str(Currency value) { return WithSign(DecimalNumber::FromScaledInteger(value.units, 4)); }

QString Str(const QVariant& value)
{
    // Currency is compared by meta type because the id of a registered type is no compile-time
    // constant and cannot be a case label.
    if (!IsNull(value) && value.metaType() == QMetaType::fromType<Currency>())
        return Str(value.value<Currency>());
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        // These types take the qint64 overload, since a double would lose digits of large values
        // (above 2^53).
        return Str(value.toLongLong());
    default:
        return Str(CDbl(value));
    }
}

double RoundHalfEven(double value)
{
    // The caller's rounding mode is put back afterwards because it is shared by all later
    // arithmetic of the thread. Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const int savedMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(savedMode);
    return rounded;
}

bool ParseNumericText(const QString& text, double* value)
{
    // Only the ends are trimmed. A blank inside stops the reader early, so "1 2" is refused here
    // although Val reads it as 12.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    double result = 0;
    try {
        if (trimmed.startsWith(u'&')) {
            int base = 8;
            QString digits;
            if (ReadRadixDigits(trimmed, 1, &base, &digits) != trimmed.size() || digits.isEmpty())
                return false;
            result = FromRadixDigits(digits, base, Beyond_range::Overflow);
        } else {
            QString number;
            int digitCount = 0;
            if (ReadDecimal(trimmed, &number, &digitCount, true) != trimmed.size() || digitCount == 0)
                return false;
            result = FromDecimalText(number, Beyond_range::Overflow);
        }
    } catch (const RuntimeError&) {
        // A number out of range counts as not numeric: the caller gets false, *value stays
        // untouched, and CDbl reports a type mismatch for such a string.
        return false;
    }
    if (value)
        *value = result;
    return true;
}

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

bool IsNumeric(const QVariant& value)
{
    if (IsNull(value))
        return false;
    switch (value.typeId()) {
    case QMetaType::QString:
        return ParseNumericText(value.toString());
    // Dates are not numeric although CDbl converts them, so a false from here does not mean that
    // CDbl would throw.
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return false;
    default:
        return value.metaType() == QMetaType::fromType<Currency>() || value.canConvert<double>();
    }
}

double CDbl(const QVariant& value)
{
    if (IsNull(value))
        throw InvalidUseOfNullError();
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().ToDouble();
    switch (value.typeId()) {
    case QMetaType::Bool:
        // Handled apart because QVariant's own conversion would make True 1.
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate:
        return ToSerial(value.toDate());
    case QMetaType::QDateTime:
        return ToSerial(value.toDateTime());
    case QMetaType::QString: {
        double number = 0;
        if (!ParseNumericText(value.toString(), &number))
            throw TypeMismatchError();
        return number;
    }
    default: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            throw TypeMismatchError();
        return number;
    }
    }
}

qint16 CInt(double value)
{
    // RoundToWhole has thrown for anything outside the range, so the cast cannot cut off bits.
    return static_cast<qint16>(RoundToWhole(value, std::numeric_limits<qint16>::min(),
                                            std::numeric_limits<qint16>::max()));
}

qint16 CInt(const QVariant& value) { return CInt(CDbl(value)); }

qint32 CLng(double value)
{
    return static_cast<qint32>(RoundToWhole(value, std::numeric_limits<qint32>::min(),
                                            std::numeric_limits<qint32>::max()));
}

qint32 CLng(const QVariant& value) { return CLng(CDbl(value)); }

Currency CCur(const QVariant& value)
{
    // A Currency is returned as it is, since a detour through a double could lose its last digits.
    // A Null falls through to CDbl, which raises the error.
    if (!IsNull(value) && value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    return Currency::FromDouble(CDbl(value));
}

}  // namespace vb
