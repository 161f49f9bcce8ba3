/*
 * Turns database fields into the strings of a log row. Each writer tests for an invalid or Null
 * value first, because a conversion could otherwise show an empty field as 0 or No.
 * Mark_edited_cells works on the finished list, since it finds cells by their place in it.
 */
#include "Log_cells.h"

#include "platform/vb/currency.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QDateTime>

namespace logscope {

namespace {

bool Holds_nothing(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// The date serial 0, which the engine holds for a date written as 0.
bool Is_date_zero(const QVariant& value)
{
    return value.toDateTime() == QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

}  // namespace

QString Text_cell(const QVariant& value)
{
    return Holds_nothing(value) ? QString() : value.toString();
}

QString Date_time_cell(const QVariant& value)
{
    return Holds_nothing(value) ? QString() : vb::Format(value, QStringLiteral("dd/mm/yyyy hh:nn"));
}

QString Date_cell(const QVariant& value)
{
    if (Holds_nothing(value) || Is_date_zero(value))
        return {};
    return vb::Format(value, QStringLiteral("dd/mm/yyyy"));
}

QString Time_cell(const QVariant& value)
{
    return Holds_nothing(value) ? QString() : vb::Format(value, QStringLiteral("hh:nn:ss"));
}

QString Book_number_cell(const QVariant& value)
{
    if (Holds_nothing(value))
        return {};
    const qint64 number = value.toLongLong();
    // The sign is taken off before grouping, or -123456 would come out as "- 123 456".
    QString digits = QString::number(number < 0 ? -number : number);
    // Working from the right leaves the positions still to come valid: 1234567 is cut at 4, then
    // at 1. Stopping above 0 keeps 123456 from getting a leading blank.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return number < 0 ? QStringLiteral("-") + digits : digits;
}

QString Number_with_blanks_cell(const QVariant& value)
{
    return Holds_nothing(value) ? QString() : vb::Str(value.toLongLong()) + QStringLiteral("  ");
}

QString Amount_cell(const QVariant& value)
{
    if (Holds_nothing(value))
        return {};
    const vb::Currency amount = vb::CCur(value);
    if (amount == vb::Currency())
        return {};
    return vb::Str(amount) + QStringLiteral("  ");
}

QString Fee_cell(const QVariant& value)
{
    if (Holds_nothing(value))
        return {};
    return vb::Format(value.toDouble() / 100.0, QStringLiteral("$ ##0.00"));
}

QString Loan_period_cell(const QVariant& value)
{
    if (Holds_nothing(value))
        return {};
    const QString period = value.toString();
    // Relies on all four characters being stored, the leading zero included, as both halves are
    // cut by position.
    return period.left(2) + QStringLiteral("M") + period.right(2) + QStringLiteral("D");
}

QString Yes_no_cell(const QVariant& value)
{
    if (Holds_nothing(value))
        return {};
    return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString Label_cell(const QVariant& code, const QMap<int, QString>& labels)
{
    return Holds_nothing(code) ? QString() : labels.value(code.toInt());
}

void Mark_edited_cells(QStringList& cells, const QVariant& mask, int offset)
{
    if (Holds_nothing(mask))
        return;
    const QString marks = mask.toString();
    for (qsizetype position = 1; position <= marks.size(); ++position) {
        // Mask positions count from 1 and cells from 0: with offset 2, position 2 of the mask 010
        // marks cells[3]. A position that falls outside the row is passed over.
        const qsizetype cell = position + offset - 1;
        if (marks[position - 1] == QLatin1Char('1') && cell >= 0 && cell < cells.size())
            cells[cell].prepend(EDIT_MARKER);
    }
}

}  // namespace logscope
