// The columnar report's layout: one column per chosen field, side by side in character positions, and the check
// that they fit across the paper.
#pragma once

#include "Report_fields.h"

#include "platform/ui/verdict.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace report {

struct Report_column {
    QString name;
    int type = 0;    // the engine's type code; 0 when the query holds no such field
    int width = 0;   // in characters
    int start = 0;   // the left edge, in characters from the margin
    int field = -1;  // the field's place in the result, where two fields may share a name; -1: found by name

    bool operator==(const Report_column&) const = default;
};

// The chosen fields in their order. The first column starts at 0, the second 3 characters after the first ends,
// every later one 1 character after the one before it.
QList<Report_column> Build_column_table(const Report_fields& fields);

// Nothing when the chosen widths and one separator per column fit the printer's width in characters; else the
// box that says why not.
std::optional<ui::Verdict> Check_report_width(qint64 width, int separators, double printer_width,
                                              const QString& new_line);

// What a value prints as in a column: one blank for an empty value; a date with hours and minutes in a column 21
// wide, else the date alone; a single-line text cut to the column's width; a multi-line text whole; any other
// value in leading-blank form without its blanks.
QString Cell_text(const Report_column& column, const QVariant& value);

// Whether a cell prints over several lines.
bool Has_line_break(const QString& text);

} // namespace report
