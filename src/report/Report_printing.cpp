/*
 * Prints the columnar report and the merge letters, each as one document fed row by row from a
 * recordset. Both run their work through Print_unless_cancelled, and Tell_progress leaves that
 * work by an exception when the user cancels. A report row is first read into texts, one per
 * column, and then placed by Print_row. Position, scale and font live in the printer canvas and
 * carry over from call to call, so the report header, which sets them, must be printed before the
 * rows.
 */
#include "Report_printing.h"

#include "Rows_still_there.h"
#include "Text_printing.h"

#include "platform/dao/value_type.h"
#include "platform/ui/printer_canvas.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace report {

namespace {

// Follows each column name and cell text. It does not decide where the next column begins;
// SetCurrentX does.
const QString CELL_GAP = QStringLiteral("   ");

// A column's field: by its place where it is known, since two fields may share a name.
dao::Field Field_of(dao::Recordset& rows, const Report_column& column)
{
    return column.field >= 0 ? rows.Fields(column.field) : rows.Fields(column.name);
}

// Blank lines inside a cell vanish, as a run of breaks splits once. At least one line is always
// returned: a text of breaks alone gives a single empty one.
QStringList Cell_lines(const QString& text)
{
    static const QRegularExpression line_breaks(QStringLiteral("[\r\n]+"));
    QStringList lines = text.split(line_breaks);
    // The run of line breaks that ends the text starts no line of its own.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void Print_report_header(ui::PrinterCanvas& printer, const QString& heading, const QFont& editor_font,
                         const QList<Report_column>& columns)
{
    // Column starts are in characters, so the scale must be set before anything is placed.
    printer.SetScaleMode(ui::vbCharacters);
    printer.SetCurrentY(0);
    sheld::Set_printer_font_from_editor(printer, editor_font);
    printer.Print(heading);
    // Only the heading uses the editor's font; without this change its size and style would carry
    // on into the column names and rows.
    Set_printer_plain_font(printer);
    printer.SetCurrentY(printer.CurrentY() + 2);
    for (const Report_column& column : columns) {
        printer.SetCurrentX(column.start);
        // The name is cut to the column's width so that a long one does not run into the next
        // column.
        printer.Print(column.name.left(std::max(column.width, 0)) + CELL_GAP, false);
    }
    printer.SetCurrentY(printer.CurrentY() + 2);
    const double rule = printer.CurrentY();
    printer.Line(0, rule, printer.ScaleWidth(), rule);
    printer.SetCurrentY(rule + 3);
}

// The height, in rows of the scale, that the row's cells take on the paper.
double Printed_height(ui::PrinterCanvas& printer, const QStringList& cells)
{
    // Starts at 1, the height of a row of single-line cells. Cells of 1, 3 and 2 lines make 3
    // times the text height.
    qsizetype lines = 1;
    for (const QString& cell : cells) {
        if (Has_line_break(cell))
            lines = std::max(lines, Cell_lines(cell).size());
    }
    return static_cast<double>(lines) * printer.TextHeight(QStringLiteral(" "));
}

// Expects one cell text per column, in the same order. A row too tall for any page is still
// printed when it stands at the top, because the test for a position above 0 prevents a further
// page break there.
void Print_row(ui::PrinterCanvas& printer, const QList<Report_column>& columns, const QStringList& cells)
{
    // A row stays whole on one page: one that would pass the bottom starts the next page.
    if (printer.CurrentY() > 0 && printer.CurrentY() + Printed_height(printer, cells) > printer.ScaleHeight())
        printer.NewPage();
    int rows_used = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        printer.SetCurrentX(columns[i].start);
        int cell_rows = 1;
        if (Has_line_break(cells[i]))
            cell_rows = Print_multiline_cell(printer, cells[i]);
        else
            printer.Print(cells[i] + CELL_GAP, false);
        // The tallest cell sets how far the next row moves down. Both kinds of cell leave the
        // vertical position on the row's own line, so the advance is made once, after the last
        // column.
        rows_used = std::max(rows_used, cell_rows);
    }
    printer.SetCurrentY(printer.CurrentY() + rows_used);
}

// Thrown out of a document's printing when the user cancelled it, so that the document is abandoned.
struct Printing_cancelled {};

// Without a progress function nothing is reported and the printing cannot be cancelled here. The
// exception must be thrown inside the work given to Print_unless_cancelled, which catches it.
void Tell_progress(const Print_progress& progress, long printed, long total)
{
    if (progress && !progress(printed, total))
        throw Printing_cancelled();
}

// Prints one document; false, the document abandoned, when the user cancelled it.
bool Print_unless_cancelled(ui::PrinterCanvas& printer, const std::function<void()>& work)
{
    // Only a cancel turns into false; errors from reading or printing go on to the caller.
    try {
        sheld::Print_as_one_document(printer, work);
    } catch (const Printing_cancelled&) {
        return false;
    }
    return true;
}

} // namespace

// Changes weight, slant and size only; the typeface stays the one set before.
void Set_printer_plain_font(ui::PrinterCanvas& printer)
{
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
    printer.SetFontSize(12);
}

int Print_multiline_cell(ui::PrinterCanvas& printer, const QString& text)
{
    // The row is kept as it is, not rounded, so that the row's other cells stand level with this one.
    const double column = printer.CurrentX();
    const double row = printer.CurrentY();
    for (const QString& line : Cell_lines(text)) {
        // Set again for each line, since printing a line moves the position back to the left edge.
        printer.SetCurrentX(column);
        printer.Print(line + CELL_GAP);
    }
    // Counts one row more than the distance printed: from row 10, two lines each one unit high end
    // at 12, which gives 12 - 10 + 1 = 3.
    const auto rows = static_cast<int>(vb::RoundHalfEven(printer.CurrentY() - row + 1));
    printer.SetCurrentY(row);
    return rows;
}

bool Print_report(ui::PrinterCanvas& printer, const QString& heading, const QFont& editor_font,
                  const QList<Report_column>& columns, dao::Recordset& rows, const Print_progress& progress)
{
    return Print_unless_cancelled(printer, [&] {
        // Earlier use may have left the recordset on another row.
        rows.MoveFirst();
        Print_report_header(printer, heading, editor_font, columns);
        // The loop trusts this count, so the recordset must have been counted to its end
        // beforehand.
        const long count = rows.RecordCount();
        for (long i = 0; i < count; ++i) {
            QStringList cells;
            // All cells are read before any is printed, so a row found deleted partway leaves
            // nothing on the paper. It still counts in the progress, which therefore reaches the
            // total.
            const bool present = sheld::Read_row_unless_deleted([&] {
                for (const Report_column& column : columns)
                    cells.append(Cell_text(column, Field_of(rows, column).Value()));
            });
            if (present)
                Print_row(printer, columns, cells);
            rows.MoveNext();
            Tell_progress(progress, i + 1, count);
        }
    });
}

// An empty value gives no text at all, so the letter closes up around it. Numbers lose the blank
// that stands for a plus sign: " 42" becomes "42", while "-5" stays.
QString Merge_value_text(int type, const QVariant& value, const QString& date_format)
{
    if (vb::IsNull(value))
        return {};
    const int shown_as = dao::TypeOfValue(type, value);
    if (shown_as == dao::dbDate)
        return vb::Format(value, date_format);
    if (shown_as == dao::dbText)
        return value.toString();
    return vb::LTrim(Leading_blank_form(value));
}

bool Print_merge_letters(ui::PrinterCanvas& printer, const QFont& editor_font, const QString& text,
                         const QList<Merge_segment>& segments, dao::Recordset& rows, const QString& date_format,
                         const Print_progress& progress)
{
    return Print_unless_cancelled(printer, [&] {
        sheld::Set_printer_font_from_editor(printer, editor_font);
        rows.MoveFirst();
        const long count = rows.RecordCount();
        // Counts printed letters apart from rows read, so that a deleted first row does not cause
        // an empty first page.
        long letters = 0;
        for (long read = 0; !rows.Eof(); ++read) {
            QString letter;
            // The letter is built inside the guarded read because its field values are fetched
            // while the segments are joined.
            const bool present = sheld::Read_row_unless_deleted([&] {
                letter = Merge_letter(text, segments, [&](const QString& name) {
                    const dao::Field field = rows.Fields(name);
                    return Merge_value_text(field.Type(), field.Value(), date_format);
                });
            });
            if (present) {
                if (letters++ > 0)
                    printer.NewPage();
                printer.Print(letter);
            }
            rows.MoveNext();
            Tell_progress(progress, read + 1, count);
        }
    });
}

} // namespace report
