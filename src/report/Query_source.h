// The session query of a mail merge or report session: one SELECT kept in a text file, checked, run through the
// stored query `Report Query Object` of the main database, or of the transactions database when the main one
// lacks a table it names, and kept for the merge, the report and the field dialogs.
#pragma once

#include "Report_fields.h"

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace ui {
class CommonDialog;
}

namespace report {

extern dao::Recordset rsReport_query;   // the session query's result: at least one row, counted, on its first
extern dao::QueryDef qdReport_query;    // the stored query it last ran through
extern QString strQuery_text;           // the statement file's text last read
extern QString strChecked_query;        // the form of it that the check tests

// Asks for the statement file and reads it: every line followed by CR LF. A cancelled dialog or an empty file
// gives the empty text; a file over 30000 bytes gives the empty text after a box. Other errors reach the caller.
QString Read_query_file(ui::CommonDialog& dialog);

// Whether the statement may be run: nothing, or the box that refuses it.
std::optional<ui::Verdict> Check_query_text(const QString& text);

// The text as it runs: blanks around it removed, upper-cased, an opening double quote removed.
QString Statement_to_run(const QString& text);

// Runs the statement (text is replaced by Statement_to_run of it) and keeps its result in rsReport_query; true
// when the result holds rows. False with the box to show: no rows, or the engine's refusal of the statement; without
// a box when the user cancelled its count.
// The statement runs as one statement that only reads, however it is laid out over lines.
ui::Ruling<bool> Open_report_query(QString& text);

// The field dialogs' choices and widths over the session query, measured at their first use. A new session
// query drops those of the one before.
Report_fields& Session_fields();

} // namespace report
