/*
 * Converts stored field values to display text, and a checked period box back to its stored
 * digits, without keeping any state.
 */
#include "main/browsing/Record_display_formats.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Tab_string.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace sheld {

QString Text_of(const QVariant& value)
{
    return vb::IsNull(value) ? QString() : value.toString();
}

QString Date_of(const QVariant& value)
{
    return vb::Format(value, strDate_format);
}

QString Money_of(const QVariant& hundredths)
{
    // A null amount shows as nothing, which keeps it apart from a stored zero.
    if (vb::IsNull(hundredths))
        return {};
    return vb::Format(QVariant::fromValue(Cents_to_currency(vb::CLng(hundredths))), QStringLiteral("$ ##0.00"));
}

QString Period_of(const QVariant& period, const QString& months, const QString& days)
{
    // A null period gives no digits, so only the two unit words are left in the result.
    const QString digits = Text_of(period);
    return vb::Left(digits, 2) + months + vb::Right(digits, 2) + days;
}

QString Stored_loan_period(const QString& box_text)
{
    const auto two_digits = [](const QString& text) {
        return QStringLiteral("%1").arg(qint64(vb::Val(text)), 2, 10, QLatin1Char('0'));
    };
    // In "02M14D" the pairs start at 0 and 3, which skips the M; the months unit must therefore be
    // one character long.
    return two_digits(box_text.mid(0, 2)) + two_digits(box_text.mid(3, 2));
}

QString Report_line(const QString& label, std::int16_t tabs, const QString& value)
{
    return label + Tab_string(tabs) + value + strNew_line;
}

}  // namespace sheld
