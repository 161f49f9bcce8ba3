/*
 * Brings the program from its first window to a usable state: databases and queries, log-in,
 * rights, session row, display formats, then the timer. Open_databases fills shared handles such
 * as dbMain and rsSetup, so it runs before the other steps. The rights are those of the user who
 * logs in, so they follow the prompt.
 */
#include "Logscope_start_up.h"

#include "Log_viewer_state.h"
#include "frmTransactions.h"

#include "Access_rights.h"
#include "Area_codes.h"
#include "Display_formats.h"
#include "Login_context.h"
#include "New_line.h"
#include "Pair_replacement.h"
#include "Password_prompt.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/ui/error_trap.h"

#include <QAction>
#include <QTimer>

namespace logscope {

using namespace sheld;

void Open_databases()
{
    // Both OpenDatabase calls go through this pointer, and the queries and recordsets after them
    // need their database open.
    wsDefault = &dao::DefaultWorkspace();
    Finish_pair_replacement();
    dbTransactions = wsDefault->OpenDatabase(Read_config_value(LOGSCOPE_DB_PATH_KEY));
    dbMain = wsDefault->OpenDatabase(Read_config_value(SHELD_DB_PATH_KEY));
    qdMain_query = dbTransactions.QueryDefs(schema::queries::MAIN_QUERY);
    qdBook_query = dbTransactions.QueryDefs(schema::queries::BOOK_QUERY);
    qdSubscriber_query = dbTransactions.QueryDefs(schema::queries::SUBSCRIBER_QUERY);
    qdSecurity_query = dbTransactions.QueryDefs(schema::queries::SECURITY_QUERY);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE, dao::dbOpenTable);
    rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE, dao::dbOpenTable);
    // These two are module-level recordsets that Close_viewer_state closes again.
    rsSubscriber_log = dbTransactions.OpenRecordset(schema::subscriber_log::TABLE, dao::dbOpenDynaset);
    rsMain_log = dbTransactions.OpenRecordset(schema::main_log::TABLE, dao::dbOpenDynaset);
}

void Apply_log_menu_rights(frmTransactions& window)
{
    strNew_line = CR_LF;
    Load_access_rights();
    // Indexes the table that Load_access_rights has just loaded, so the two must stay in this
    // order.
    for (const frmTransactions::Log_item& log : window.Log_items())
        log.item->setEnabled(blnAccess_rights[log.right]);
}

void Run_start_up(frmTransactions& window)
{
    // Cancel at an error box ends the program: the window never becomes usable before the log-in, the rights and
    // the session row. The password prompt waits for the user outside any step's transaction.
    ui::TrapOrEndProgram([] { Open_databases(); });
    Prompt_for_password(false, &window, Prompt_place::Just_below);
    ui::TrapOrEndProgram([&window] {
        Apply_log_menu_rights(window);
        Log_session_start(AREA_TRANSACTIONS);
        Load_display_formats();
    });
    window.Show_owner_and_user();
    // Started last, when the log-in, rights, session row and display formats are in place.
    window.Timer1->start();
}

}  // namespace logscope
