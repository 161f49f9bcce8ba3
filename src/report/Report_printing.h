// What the report writer prints on the printer canvas: the editor's text, the columnar report and the merge
// letters. Each is one document; an error half way abandons it, so that nothing half printed goes out and a
// retry starts a new document.
#pragma once

#include "Column_table.h"
#include "Merge_template.h"

#include "platform/dao/dao.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

namespace ui {
class PrinterCanvas;
}

namespace report {

// Told after each row of the result has been printed, with the rows printed and the rows in all; answers false
// when the user cancelled, which abandons the document.
using Print_progress = std::function<bool(long printed, long total)>;

// The same font name at 12 points, neither bold nor italic.
void Set_printer_plain_font(ui::PrinterCanvas& printer);

// The heading in the editor's font, the column names over a rule, then one line per row of the result (more for a
// cell of several lines). A row that does not fit below the last one starts a new page. The heading stands only
// on the first page. False when the progress said the user cancelled.
bool Print_report(ui::PrinterCanvas& printer, const QString& heading, const QFont& editor_font,
                  const QList<Report_column>& columns, dao::Recordset& rows, const Print_progress& progress = {});

// Prints a cell of several lines at the current position, one line under the other, and gives the rows that the
// report's row must move down for it; the current row is the same afterwards.
int Print_multiline_cell(ui::PrinterCanvas& printer, const QString& text);

// A merge letter's value of a field: a date in the date format, an empty value as the empty text, a number
// without its leading blank, a Boolean as True or False, a text as it stands.
QString Merge_value_text(int type, const QVariant& value, const QString& date_format);

// One letter per row of the result, each on a page of its own, in the editor's font. False when the progress said
// the user cancelled.
bool Print_merge_letters(ui::PrinterCanvas& printer, const QFont& editor_font, const QString& text,
                         const QList<Merge_segment>& segments, dao::Recordset& rows, const QString& date_format,
                         const Print_progress& progress = {});

} // namespace report
