#include "New_installation.h"

#include "Database_building_routines.h"
#include "Initial_settings.h"
#include "Pair_replacement.h"
#include "Schema_names.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "platform/vb/runtime_error.h"

#include <QFile>

namespace sheld {

namespace {

void Delete_file_if_there(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw vb::RuntimeError(vb::err::PermissionDenied, "Permission denied: " + file.fileName());
}

// The old installation's settings file goes, and with it any record of an unfinished replacement of the old
// pair: left, the next program's start would finish it and move the old installation's files over the new ones.
void Delete_old_settings_file()
{
    Delete_file_if_there(Pair_replacement_record_path());
    Delete_file_if_there(Settings_file_path());
}

template <typename Closeable>
void Close_quietly(Closeable& closeable)
{
    try {
        closeable.Close();
    } catch (const std::exception&) {
        // The installation is complete; a failure to close changes nothing of it.
    }
}

} // namespace

void Create_new_installation(const Wizard_entries& entries)
{
    Create_main_database(entries.main_db);
    Create_transactions_database(entries.transaction_db);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    Write_initial_settings(entries.subscriber_id, entries.licensed_to, entries.name, entries.password);
    Delete_old_settings_file();
    Write_settings_line(SHELD_DB_PATH_KEY, entries.main_db);
    Write_settings_line(LOGSCOPE_DB_PATH_KEY, entries.transaction_db);
    Write_settings_line(WORKING_PATH_KEY, entries.working_db);
}

void Close_new_installation()
{
    Close_quietly(rsSetup);
    Close_quietly(dbMain);
    Close_quietly(dbTransactions);
}

} // namespace sheld
