// The conversion and number functions that statements call: CLng, CInt, CDbl, CSng, CStr, Str, CDate, CBool, CCur,
// Fix, Int, Round, Sgn, and the tests IsNull, IsDate and IsNumeric.
#include "platform/dao/jet_function_arguments.h"

#include "platform/vb/currency.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/decimal_number.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"

#include <cmath>

namespace dao::jet {

namespace {

QVariant Truth(bool value) { return value ? -1 : 0; }

// A whole number stays a whole number; a double that fits a 64-bit integer becomes one.
QVariant WholeResult(double value)
{
    if (std::abs(value) < 9.2e18)
        return static_cast<qint64>(value);
    return value;
}

QVariant Fix(const Arguments& a)
{
    return a.IsInteger(0) ? QVariant(a.Integer(0)) : WholeResult(std::trunc(a.Number(0)));
}

QVariant Int(const Arguments& a)
{
    return a.IsInteger(0) ? QVariant(a.Integer(0)) : WholeResult(std::floor(a.Number(0)));
}

// The value's digits as a double again.
double FromDecimal(const vb::DecimalNumber& number)
{
    if (number.IsZero())
        return 0;
    const QString text = (number.negative ? QStringLiteral("-0.") : QStringLiteral("0.")) + number.digits + u'e'
                         + QString::number(number.pointPosition);
    return text.toDouble();
}

// Round rounds a half to the even neighbour, on the decimal digits the runtime shows (2.5 is 2, 0.125 is 0.12).
QVariant Round(const Arguments& a)
{
    const int decimals = a.WholeOr(1, 0);
    if (decimals < 0)
        throw vb::InvalidProcedureCallError();
    if (a.IsInteger(0))
        return a.Integer(0);
    const vb::DecimalNumber number = vb::DecimalNumber::FromDouble(a.Number(0));
    const qsizetype kept = number.pointPosition + decimals;  // significant digits kept
    if (kept >= 0 && kept < number.digits.size() && number.digits.mid(kept) == QLatin1String("5")) {
        const bool lastKeptEven = kept == 0 || number.digits[kept - 1].digitValue() % 2 == 0;
        if (lastKeptEven) {
            vb::DecimalNumber truncated = number;
            truncated.digits = number.digits.left(kept);
            return FromDecimal(truncated);
        }
    }
    return FromDecimal(number.RoundedTo(decimals));
}

QVariant Sign(const Arguments& a)
{
    const double value = a.Number(0);
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Single precision keeps about seven significant digits.
QVariant Single(const Arguments& a)
{
    const double value = vb::CDbl(a.Variant(0));
    if (std::abs(value) > 3.402823466e38)
        throw vb::OverflowError();
    return QString::number(static_cast<float>(value), 'g', 7).toDouble();
}

QVariant Boolean(const Arguments& a)
{
    if (a.IsText(0)) {
        const QString text = a.Text(0).trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return Truth(true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return Truth(false);
    }
    return Truth(a.Number(0) != 0);
}

QVariant Text(const Arguments& a) { return a.Text(0); }

// A number as text, with a blank in front of a value that is not negative; a numeric text converts first.
QVariant NumberAsText(const Arguments& a) { return a.IsInteger(0) ? vb::Str(a.Integer(0)) : vb::Str(a.Number(0)); }

const Registration kConversions[] = {
    {{"CLng", "jet_clng", 1, 1}, [](const Arguments& a) -> QVariant { return vb::CLng(a.Variant(0)); }},
    {{"CInt", "jet_cint", 1, 1}, [](const Arguments& a) -> QVariant { return vb::CInt(a.Variant(0)); }},
    {{"CDbl", "jet_cdbl", 1, 1}, [](const Arguments& a) -> QVariant { return vb::CDbl(a.Variant(0)); }},
    {{"CSng", "jet_csng", 1, 1}, Single},
    {{"CStr", "jet_cstr", 1, 1}, Text},
    {{"Str", "jet_str", 1, 1}, NumberAsText},
    {{"CDate", "jet_cdate", 1, 1}, [](const Arguments& a) -> QVariant { return vb::ToSerial(a.DateTime(0)); }},
    {{"CBool", "jet_cbool", 1, 1}, Boolean},
    {{"CCur", "jet_ccur", 1, 1}, [](const Arguments& a) -> QVariant { return vb::CCur(a.Variant(0)).ToDouble(); }},
    {{"Fix", "jet_fix", 1, 1}, Fix},
    {{"Int", "jet_int", 1, 1}, Int},
    {{"Round", "jet_round", 1, 2}, Round},
    {{"Sgn", "jet_sgn", 1, 1}, Sign},
    {{"IsNull", "jet_isnull", 1, 1}, [](const Arguments& a) -> QVariant { return Truth(a.IsNull(0)); }, false},
    {{"IsDate", "jet_isdate", 1, 1},
     [](const Arguments& a) -> QVariant { return Truth(a.IsText(0) && vb::IsDate(a.Variant(0))); }, false},
    {{"IsNumeric", "jet_isnumeric", 1, 1},
     [](const Arguments& a) -> QVariant { return Truth(!a.IsNull(0) && vb::IsNumeric(a.Variant(0))); }, false},
};

}  // namespace

std::span<const Registration> ConversionFunctions() { return kConversions; }

}  // namespace dao::jet
