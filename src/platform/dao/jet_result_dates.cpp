/*
 * Works out which result columns hold dates, from flags on operands and items rather than from
 * data. OperatorGivesDate and CallGivesDate settle one expression, UnionItems merges the items of
 * two selects, DatesShownAsText finds the columns where dates meet other values, and DateColumns
 * turns the flags into positions.
 */
#include "platform/dao/jet_result_dates.h"

#include <QStringList>

#include <algorithm>

namespace dao::jet {

namespace {

bool Named(const QString& name, const QStringList& names) { return names.contains(name, Qt::CaseInsensitive); }

// The values a choice may give: IIf's two branches, Switch's values, Choose's choices, Nz's value and its
// replacement.
QList<Operand> ChoiceValues(const QString& name, const QList<Operand>& arguments)
{
    QList<Operand> values;
    // The first argument is IIf's condition or Choose's index, which is never the result.
    if (Named(name, {QStringLiteral("IIf"), QStringLiteral("Choose")}))
        values = arguments.mid(1);
    else if (Named(name, {QStringLiteral("Switch")})) {
        // Switch takes pairs of condition and value, so the values sit at 1, 3, 5.
        for (qsizetype i = 1; i < arguments.size(); i += 2)
            values.append(arguments[i]);
    } else if (Named(name, {QStringLiteral("Nz")}) && arguments.size() == 2)  // alone, Nz turns Null into ""
        values = arguments;
    return values;
}

}  // namespace

bool OperatorGivesDate(const QString& op, bool leftDate, bool rightDate)
{
    if (op == QLatin1String("+"))
        return leftDate || rightDate;
    // A date less a number is a date, but a date less a date is a number of days.
    if (op == QLatin1String("-"))
        return leftDate != rightDate;
    return false;
}

bool CallGivesDate(const QString& rawName, const QList<Operand>& arguments)
{
    const QString name = rawName.endsWith(u'$') ? rawName.chopped(1) : rawName;
    static const QStringList kDateFunctions = {
        QStringLiteral("Date"),       QStringLiteral("Now"),       QStringLiteral("Time"),
        QStringLiteral("DateAdd"),    QStringLiteral("DateSerial"), QStringLiteral("DateValue"),
        QStringLiteral("TimeValue"),  QStringLiteral("CDate"),
    };
    if (Named(name, kDateFunctions))
        return true;
    if (Named(name, {QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("First"), QStringLiteral("Last")}))
        return arguments.size() == 1 && arguments.first().date;
    const QList<Operand> values = ChoiceValues(name, arguments);
    const auto dateOrNull = [](const Operand& value) { return value.date || value.null; };
    const auto date = [](const Operand& value) { return value.date; };
    // A Null choice does not spoil a date, but Nulls alone make none: IIf(x, Date(), Null) is a
    // date. For a name that is not a choice the list is empty and any_of gives false.
    return std::all_of(values.begin(), values.end(), dateOrNull) && std::any_of(values.begin(), values.end(), date);
}

namespace {

bool DateOrNull(const ResultItem& item) { return item.date || item.null; }

bool Matched(const QList<ResultItem>& first, const QList<ResultItem>& next)
{
    // A star stands for a number of columns not known here, so positions after it cannot be
    // paired.
    const auto star = [](const ResultItem& item) { return item.star; };
    return first.size() == next.size() && std::none_of(first.begin(), first.end(), star)
           && std::none_of(next.begin(), next.end(), star);
}

}  // namespace

QList<ResultItem> UnionItems(QList<ResultItem> first, const QList<ResultItem>& next)
{
    const bool matched = Matched(first, next);
    for (qsizetype i = 0; i < first.size(); ++i) {
        // The date flag is set first because it reads first[i].null before the next line changes
        // it: a Null column joined with a date column becomes a date. Testing matched first keeps
        // next[i] from being read out of range.
        first[i].date = matched && DateOrNull(first[i]) && DateOrNull(next[i]) && (first[i].date || next[i].date);
        first[i].null = matched && first[i].null && next[i].null;
    }
    return first;
}

QList<bool> DatesShownAsText(const QList<QList<ResultItem>>& selects)
{
    QList<bool> asText(selects.isEmpty() ? 0 : selects.first().size(), false);
    for (const QList<ResultItem>& items : selects) {
        if (!Matched(selects.first(), items))
            return QList<bool>(asText.size(), false);
    }
    for (qsizetype i = 0; i < asText.size(); ++i) {
        const auto date = [i](const QList<ResultItem>& items) { return items[i].date; };
        const auto other = [i](const QList<ResultItem>& items) { return !DateOrNull(items[i]); };
        asText[i] = std::any_of(selects.begin(), selects.end(), date) && std::any_of(selects.begin(), selects.end(), other);
    }
    return asText;
}

QList<int> DateColumns(const QList<ResultItem>& items)
{
    const auto star = [](const ResultItem& item) { return item.star; };
    // Columns before the first star count from the start and those after the last star from the
    // end; a date between two stars is left out, as its place is unknown. For date, star, number,
    // date the result is 0 and -1.
    const qsizetype firstStar = std::find_if(items.begin(), items.end(), star) - items.begin();
    const qsizetype afterLastStar = items.rend() - std::find_if(items.rbegin(), items.rend(), star);
    QList<int> columns;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!items[i].date)
            continue;
        if (i < firstStar)
            columns.append(int(i));
        else if (i >= afterLastStar)
            columns.append(int(i - items.size()));
    }
    return columns;
}

}  // namespace dao::jet
