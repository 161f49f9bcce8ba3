/*
 * Takes the session's SELECT from its file to an open result with measured fields. Read_query_file
 * loads the text, Check_query_text tests its runnable form, and Open_report_query runs it and
 * publishes the result. Session_fields measures that result on first use, so a query must have
 * been opened before it is called. The state is held in variables of the namespace, so there is
 * one session query at a time.
 */
#include "Query_source.h"

#include "Schema_names.h"
#include "Text_files.h"
#include "User_statements.h"

#include "platform/dao/read_watch.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/vb/string_functions.h"

#include <optional>

namespace report {

dao::Recordset rsReport_query;
dao::QueryDef qdReport_query;
QString strQuery_text;
QString strChecked_query;

namespace {

// Empty means the current result has not been measured yet.
std::optional<Report_fields> session_fields;

const QString STATEMENT_FILES = QStringLiteral("SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt");

ui::Verdict Warning(const QString& prompt, const QString& title)
{
    return {prompt, ui::vbExclamation, title};
}

} // namespace

QString Read_query_file(ui::CommonDialog& dialog)
{
    dialog.FileName.clear();
    dialog.DialogTitle = QStringLiteral("Set Query Text File");
    dialog.Filter = STATEMENT_FILES;
    dialog.FilterIndex = 1;
    dialog.Flags = ui::cdlOFNFileMustExist | ui::cdlOFNHideReadOnly;
    if (!dialog.ShowOpen())
        return {};
    // The size is tested before reading, so an overlong file is never loaded. On this path, as on
    // a cancel, strQuery_text keeps the text read before.
    if (sheld::File_bytes(dialog.FileName) > sheld::MAX_TEXT_FILE_BYTES) {
        ui::MsgBox(QStringLiteral("This file is too long to be opened as a query."), ui::vbExclamation,
                   QStringLiteral("Open SQL File"));
        return {};
    }
    strQuery_text = sheld::Read_lines_with_CR_LF(dialog.FileName);
    return strQuery_text;
}

// The byte order mark goes first, since it would otherwise stand before the blanks to trim and
// before SELECT. Upper case lets the check ignore how the user typed its keywords. Example:
// "select * from T" in double quotes and followed by CR LF becomes SELECT * FROM T, still followed
// by CR LF.
QString Statement_to_run(const QString& text)
{
    // Blanks only: a statement that begins with an empty line does not begin with SELECT.
    QString statement = vb::UCase(vb::Trim(sheld::Without_byte_order_mark(text)));
    if (!statement.startsWith(QLatin1Char('"')))
        return statement;
    statement.remove(0, 1);
    // A statement kept between double quotes loses its closing quote too (before the line breaks that end the
    // file's text), so that it can run. Without an opening quote a final one closes a text of the statement.
    qsizetype end = statement.size();
    while (end > 0 && (statement[end - 1] == QLatin1Char('\r') || statement[end - 1] == QLatin1Char('\n')))
        --end;
    if (end > 0 && statement[end - 1] == QLatin1Char('"'))
        statement.remove(end - 1, 1);
    return statement;
}

std::optional<ui::Verdict> Check_query_text(const QString& text)
{
    strChecked_query = Statement_to_run(text);
    if (!strChecked_query.startsWith(QStringLiteral("SELECT")))
        return Warning(QStringLiteral("SQL must start with SELECT"), QStringLiteral("Protocol Error"));
    if (strChecked_query.contains(QStringLiteral(" INTO ")))
        return Warning(QStringLiteral("You cannot specify a make table query."), QStringLiteral("Protocol Error"));
    return std::nullopt;
}

// Works on a local recordset until all has succeeded, so a refusal, an empty result or a cancel
// leaves rsReport_query and its measured fields as they were. The caller's text is replaced in
// every case.
ui::Ruling<bool> Open_report_query(QString& text)
{
    text = Statement_to_run(text);
    dao::Recordset result;
    try {
        result = sheld::Open_user_statement(sheld::schema::queries::REPORT_QUERY_OBJECT, text, qdReport_query);
        if (result.RecordCount() == 0) {
            result.Close();
            return {false, Warning(QStringLiteral("This Query did not return any records."),
                                   QStringLiteral("Open Query File"))};
        }
        // DAO counts only the rows visited so far; going to the last row makes RecordCount
        // complete, which the printing loop relies on.
        result.MoveLast();
        result.MoveFirst();
    } catch (const dao::ReadCancelled&) {
        return {false, std::nullopt};
    } catch (const vb::RuntimeError& error) {
        return {false, Warning(QStringLiteral("Compiling Error : ") + error.Description(), QStringLiteral("Error"))};
    }
    rsReport_query = result;
    // Old places and widths would not match the new result's fields, so they go together with the
    // old result.
    session_fields.reset();
    return {true, std::nullopt};
}

Report_fields& Session_fields()
{
    // Measuring reads every row, so it is done once per result. The reference returned holds the
    // user's choices and trims, and is valid only until the next successful Open_report_query.
    if (!session_fields)
        session_fields = Report_fields::Measure(rsReport_query);
    return *session_fields;
}

} // namespace report
