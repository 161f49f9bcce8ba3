/*
 * Takes a program from closed databases to a logged-in session. The order matters: the password
 * check reads the settings, the rights depend on the user number that the log-in sets, and the
 * session row goes into the user's log opened at the start.
 */
#include "Log_in_start_up.h"

#include "Access_rights.h"
#include "Login_context.h"
#include "Pair_replacement.h"
#include "Password_prompt.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/fatal_verdict.h"

namespace sheld {

namespace {

void Open_databases(bool exclusive)
{
    wsDefault = &dao::DefaultWorkspace();
    Finish_pair_replacement();
    dbMain = wsDefault->OpenDatabase(Read_config_value(SHELD_DB_PATH_KEY), exclusive);
    dbTransactions = wsDefault->OpenDatabase(Read_config_value(LOGSCOPE_DB_PATH_KEY), exclusive);
    // Both recordsets are shared variables, left open for the steps that follow.
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE, dao::dbOpenTable);
    rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE, dao::dbOpenTable);
}

} // namespace

void Run_log_in_start_up(const Log_in_start_up& start_up, QWidget* window)
{
    ui::TrapOrEndProgram([&start_up] { Open_databases(start_up.exclusive); }, start_up.error_icon);
    Prompt_for_password(false, window, Prompt_place::Centred_on);
    ui::TrapOrEndProgram([] { Load_access_rights(); }, start_up.error_icon);
    // A right left at its default of 0 reads the unused slot, which is true for user 1 and false
    // for the others.
    if (!blnAccess_rights[std::size_t(start_up.right)])
        ui::EndWithVerdict(start_up.refusal);
    ui::TrapOrEndProgram([&start_up] { Log_session_start(start_up.area); }, start_up.error_icon);
}

} // namespace sheld
