#include "platform/vb/format.h"

#include "platform/vb/currency.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/decimal_number.h"
#include "platform/vb/format_date.h"
#include "platform/vb/format_number.h"
#include "platform/vb/format_pattern.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"

namespace vb {

namespace {

bool IsDateFormat(const QString& pattern) { return !IsNamedNumberFormat(pattern) && IsDatePattern(pattern); }

QString NullText(const QString& pattern)
{
    const QList<Pattern> sections = SplitSections(ReadPattern(pattern));
    QString text;
    if (sections.size() >= 4) {
        for (const PatternChar& c : sections[3])
            text += c.character;
    }
    return text;
}

DecimalNumber NumberOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return DecimalNumber::FromScaledInteger(value.value<Currency>().units, 4);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return DecimalNumber::FromScaledInteger(value.toLongLong(), 0);
    case QMetaType::Bool:
        return DecimalNumber::FromScaledInteger(value.toBool() ? -1 : 0, 0);
    default:
        return DecimalNumber::FromDouble(CDbl(value));
    }
}

QString FormatDateValue(const QDateTime& value, const QString& pattern)
{
    if (!pattern.isEmpty() && !IsDateFormat(pattern))
        return FormatNumber(DecimalNumber::FromDouble(ToSerial(value)), pattern);
    return FormatDate(value, pattern);
}

QString FormatText(const QString& text, const QString& pattern)
{
    if (double number = 0; ParseNumericText(text, &number)) {
        if (IsDateFormat(pattern))
            return FormatDateValue(CDate(number), pattern);
        return FormatNumber(DecimalNumber::FromDouble(number), pattern);
    }
    if (QDateTime date; !pattern.isEmpty() && ParseDateText(text, &date))
        return FormatDateValue(date, pattern);
    return text;
}

}  // namespace

QString Format(const QVariant& value, const QString& pattern)
{
    if (IsNull(value))
        return NullText(pattern);
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return FormatDateValue(value.toDateTime(), pattern);
    case QMetaType::QDate:
        return FormatDateValue(MakeDateTime(value.toDate()), pattern);
    case QMetaType::QString:
        return FormatText(value.toString(), pattern);
    case QMetaType::Bool:
        if (pattern.isEmpty())
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        break;
    default:
        break;
    }
    if (IsDateFormat(pattern))
        return FormatDate(CDate(CDbl(value)), pattern);
    return FormatNumber(NumberOf(value), pattern);
}

}  // namespace vb
