/*
 * Fills and empties the shared variables that the settings store and the log-in work through, so
 * Open_databases has to succeed before either is used.
 */
#include "Security_databases.h"

#include "Pair_replacement.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

namespace sheld {

void Open_databases()
{
    wsDefault = &dao::DBEngine::Workspaces(0);
    Finish_pair_replacement();
    dbMain = wsDefault->OpenDatabase(Read_config_value(SHELD_DB_PATH_KEY));
    // Seeking by index works only on a table-type recordset, hence dbOpenTable and the SetIndex
    // call after it.
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE, dao::dbOpenTable);
    rsSetup.SetIndex(schema::setup::SETUP_INDEX);
    dbTransactions = wsDefault->OpenDatabase(Read_config_value(LOGSCOPE_DB_PATH_KEY));
    rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
}

void Close_databases()
{
    rsSetup.Close();
    rsUsers_log.Close();
    dbMain.Close();
    dbTransactions.Close();
}

} // namespace sheld
