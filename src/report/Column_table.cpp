/*
 * Lays the chosen fields out as columns, checks their total against the printer's width, and turns
 * field values into printable text. Build_column_table takes order and widths from Report_fields,
 * so a changed choice or trim needs a new table. Printing then asks Cell_text for each value and
 * uses Has_line_break on the answer to tell which cells need several lines.
 */
#include "Column_table.h"

#include "platform/dao/value_type.h"
#include "platform/ui/message_box_buttons.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace report {

QList<Report_column> Build_column_table(const Report_fields& fields)
{
    QList<Report_column> columns;
    for (const int place : fields.Chosen_fields()) {
        const Report_field& field = fields.Fields()[place];
        Report_column column{field.name, field.type, Report_fields::Width(field), 0, place};
        // Widths 5, 10 and 4 start at 0, 5 + 3 = 8 and 8 + 10 + 1 = 19.
        if (columns.size() == 1)
            column.start = columns[0].width + 3;
        else if (columns.size() > 1)
            column.start = columns.last().start + columns.last().width + 1;
        columns.append(column);
    }
    return columns;
}

std::optional<ui::Verdict> Check_report_width(qint64 width, int separators, double printer_width,
                                              const QString& new_line)
{
    const QString title = QStringLiteral("Build Report");
    if (width == 0)
        return ui::Verdict{QStringLiteral("There are no fields to be printed."), ui::vbExclamation, title};
    // An exact fit passes: width 76 with 4 separators makes 80, which a printer 80 characters wide
    // accepts.
    const qint64 total = width + separators;
    if (static_cast<double>(total) <= printer_width)
        return std::nullopt;
    return ui::Verdict{QStringLiteral("There total combined length of your fields is more than ") +
                           QStringLiteral("what your currently selected paper size can accomodate.") + new_line +
                           QStringLiteral("Your printer can accomodate ") + vb::Str(printer_width) +
                           QStringLiteral(" Characters") + new_line + QStringLiteral("Your fields will take up ") +
                           vb::Str(total) + QStringLiteral(" characters made up of ") + vb::Str(separators) +
                           QStringLiteral(" field separators and ") + vb::Str(width) +
                           QStringLiteral(" characters for the actual fields."),
                       ui::vbExclamation, title};
}

bool Has_line_break(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QString Cell_text(const Report_column& column, const QVariant& value)
{
    if (vb::IsNull(value))
        return QStringLiteral(" ");
    switch (dao::TypeOfValue(column.type, value)) {
    case dao::dbDate:
        return vb::Format(value, column.width == 21 ? QStringLiteral("dd/mm/yyyy hh:nn") : QStringLiteral("dd/mm/yyyy"));
    case dao::dbText: {
        const QString text = value.toString();
        // left() returns the whole string for a negative count, so the floor of 0 keeps a negative
        // width from printing everything.
        return Has_line_break(text) ? text : text.left(std::max(column.width, 0));
    }
    default:
        // Not cut to the width, since a number that lost digits would read as another number. 42
        // comes as " 42" and prints as "42".
        return vb::Trim(Leading_blank_form(value));
    }
}

} // namespace report
