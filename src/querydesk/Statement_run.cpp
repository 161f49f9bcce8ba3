/*
 * Runs a checked statement and turns the failures it catches into a ruling for the caller to show.
 * The recordset and the stored query are globals: a successful run fills the recordset, which the
 * result window then reads page by page and closes.
 */
#include "Statement_run.h"

#include "Schema_names.h"
#include "User_statements.h"

#include "platform/dao/read_watch.h"
#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box_buttons.h"
#include "platform/vb/runtime_error.h"

#include <new>

namespace querydesk {

dao::Recordset rsSQL_result;
dao::QueryDef qdDirect_SQL_query;

ui::Ruling<bool> Run_SQL(const QString& checked)
{
    const ui::Hourglass hourglass;
    try {
        rsSQL_result = sheld::Open_user_statement(sheld::schema::queries::DIRECT_SQL_QUERY, checked, qdDirect_SQL_query);
    } catch (const dao::ReadCancelled&) {
        // The user asked for this end, so there is nothing to tell.
        return {false, std::nullopt};
    } catch (const vb::RuntimeError& error) {
        return {false, ui::Verdict{QStringLiteral("Compiling Error : ") + error.Description(), ui::vbExclamation,
                                   QStringLiteral("Error")}};
    } catch (const std::bad_alloc&) {
        return {false, ui::Verdict{vb::OutOfMemoryError().Description(), ui::vbExclamation, QStringLiteral("Error")}};
    }
    return {true, std::nullopt};
}

std::optional<ui::Verdict> Empty_result_verdict(const dao::Recordset& result)
{
    // Only zero against non-zero matters here; the result window completes the count later with
    // MoveLast.
    if (result.RecordCount() != 0)
        return std::nullopt;
    return ui::Verdict{QStringLiteral("No records returned"), ui::vbExclamation, QStringLiteral("Sheldara SQL")};
}

} // namespace querydesk
