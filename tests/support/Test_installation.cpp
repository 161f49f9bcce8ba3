/*
 * Creates a complete installation for a test and changes the settings of one that exists.
 * Everything works through the shared dbMain, dbTransactions and rsSetup: Create_installation
 * leaves them open for the caller, while Set_settings and Add_user expect a closed installation,
 * open what they need and close it again. Set_setting stands between the two and needs rsSetup
 * open already.
 */
#include "Test_installation.h"

#include "Access_rights_constants.h"
#include "Database_building_routines.h"
#include "Initial_settings.h"
#include "Password_hash.h"
#include "Password_hash_testing.h"
#include "Pair_replacement.h"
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
    // Comes before the initial settings, which include the first user's password, and is not
    // switched back here.
    Use_cheap_password_hashing(true);
    Create_main_database(installation.main_database);
    Create_transactions_database(installation.transactions_database);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    Write_initial_settings(INSTALLATION_ID_FORMAT, INSTALLATION_OWNER, INSTALLATION_USER_1, INSTALLATION_PASSWORD);
    // Starts the file afresh, so that no line of an earlier installation survives. It does not
    // matter if there was none to remove.
    QFile::remove(Settings_file_path());
    // Nor is the replacement of another installation's databases that a test killed part way left to finish.
    QFile::remove(Pair_replacement_record_path());
    Write_settings_line(QStringLiteral("Sheld_db_path"), installation.main_database);
    Write_settings_line(QStringLiteral("Logscope_db_path"), installation.transactions_database);
    Write_settings_line(QStringLiteral("Working_path"), installation.working_database);
    return installation;
}

void Set_setting(const QString& key, const QString& value)
{
    // Moves rsSetup to the key's row; NoMatch then tells whether there is one to edit.
    Read_setup_value(key, false);
    if (rsSetup.NoMatch()) {
        Add_setup_value(key, value);
        return;
    }
    rsSetup.Edit();
    // The value is scrambled here for an existing row, whereas Add_setup_value above is given it
    // plain.
    rsSetup[schema::setup::VARIABLE].SetValue(Scramble(value));
    rsSetup.Update();
}

void Set_settings(const Installation& installation, const QList<QPair<QString, QString>>& settings)
{
    dbMain = dao::DefaultWorkspace().OpenDatabase(installation.main_database);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    for (const auto& [key, value] : settings)
        Set_setting(key, value);
    Close_installation();
}

void Add_user(const Installation& installation, int number, const QString& name, const QString& password,
              const QString& rights)
{
    const QString user = QStringLiteral("User %1").arg(number);
    // For number 2 the keys are "User 2 name", "User 2 password" and "User 2 access rights". With
    // empty rights the last is not written, and a row already there keeps its value.
    QList<QPair<QString, QString>> settings{{user + QStringLiteral(" name"), name},
                                            {user + QStringLiteral(" password"), Hash_password(password)}};
    if (!rights.isEmpty())
        settings.append({user + QStringLiteral(" access rights"), rights});
    Set_settings(installation, settings);
}

QString Rights_without(int right)
{
    // One character per right, counted from 1: right 3 gives "110" followed by ones. The argument
    // must lie between 1 and RIGHTS_COUNT, as it is used as an index unchecked.
    QString rights(RIGHTS_COUNT, QLatin1Char('1'));
    rights[right - 1] = QLatin1Char('0');
    return rights;
}

void Close_installation()
{
    // The recordset goes before the database it was opened on.
    rsSetup.Close();
    dbMain.Close();
    dbTransactions.Close();
}

} // namespace sheld::testing
