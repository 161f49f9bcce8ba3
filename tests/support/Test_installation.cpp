#include "Test_installation.h"

#include "Database_building_routines.h"
#include "Initial_settings.h"
#include "Password_hash_testing.h"
#include "Schema_names.h"
#include "Scrambler.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include <QDir>
#include <QFile>

namespace sheld::testing {

Installation Create_installation(const QString& folder)
{
    const QDir dir(folder);
    const Installation installation{dir.filePath(QStringLiteral("Sheld.db")), dir.filePath(QStringLiteral("Logscope.db")),
                                    dir.filePath(QStringLiteral("Working.db"))};
    Use_cheap_password_hashing(true);
    Create_main_database(installation.main_database);
    Create_transactions_database(installation.transactions_database);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    Write_initial_settings(INSTALLATION_ID_FORMAT, INSTALLATION_OWNER, INSTALLATION_USER_1, INSTALLATION_PASSWORD);
    QFile::remove(Settings_file_path());
    Write_settings_line(QStringLiteral("Sheld_db_path"), installation.main_database);
    Write_settings_line(QStringLiteral("Logscope_db_path"), installation.transactions_database);
    Write_settings_line(QStringLiteral("Working_path"), installation.working_database);
    return installation;
}

void Set_setting(const QString& key, const QString& value)
{
    Read_setup_value(key, false);
    if (rsSetup.NoMatch()) {
        Add_setup_value(key, value);
        return;
    }
    rsSetup.Edit();
    rsSetup[schema::setup::VARIABLE].SetValue(Scramble(value));
    rsSetup.Update();
}

void Close_installation()
{
    rsSetup.Close();
    dbMain.Close();
    dbTransactions.Close();
}

} // namespace sheld::testing
