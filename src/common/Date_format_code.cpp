/*
 * Lets each digit pick a part from its own list, then joins the parts: "11111" gives "dddd
 * dd/mmmm/yyyy" and "32322" gives "d-mm-yy".
 */
#include "Date_format_code.h"

#include <QStringList>

namespace sheld {

namespace {

// The choice named by digit `position` (0-based) of the code; empty when the digit names no choice.
QString Choice(const QString& code, int position, const QStringList& choices)
{
    // A short code loses its last parts, the separator first: "1111" gives "dddd ddmmmmyyyy".
    if (position >= code.size())
        return QString();
    const QChar ch = code[position];
    // Anything but 0 to 9 becomes 0, which is no choice in the 1-based lists.
    const int digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? ch.unicode() - '0' : 0;
    return digit >= 1 && digit <= choices.size() ? choices[digit - 1] : QString();
}

} // namespace

QString Date_format_from_code(const QString& code)
{
    const QString weekday = Choice(code, 0, {QStringLiteral("dddd"), QStringLiteral("ddd")});
    const QString day = Choice(code, 1, {QStringLiteral("dd"), QStringLiteral("d")});
    const QString month =
        Choice(code, 2, {QStringLiteral("mmmm"), QStringLiteral("mmm"), QStringLiteral("mm"), QStringLiteral("m")});
    const QString year = Choice(code, 3, {QStringLiteral("yyyy"), QStringLiteral("yy")});
    const QString separator = Choice(code, 4, {QStringLiteral("/"), QStringLiteral("-"), QStringLiteral(" ")});

    // The blank belongs to the weekday, so a format without one does not start with a blank.
    QString format = weekday.isEmpty() ? QString() : weekday + QLatin1Char(' ');
    return format + day + separator + month + separator + year;
}

} // namespace sheld
