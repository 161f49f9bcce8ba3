/*
 * Sets up and takes down the surroundings in which the main program is started by a test. The
 * constructor creates the installation, closes it, then installs the hook for the program's end
 * and the scripted boxes; the destructor undoes this in reverse. Settings and users are written
 * through the installation kept in the fixture, while the session reader uses the shared
 * transactions database.
 */
#include "Shell_fixture.h"

#include "main/Global_declarations_and_procedures.h"

#include "Schema_names.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/os/program_end.h"
#include "platform/os/text_file.h"

namespace sheld::testing {

Shell_fixture::Shell_fixture() : installation_(Create_installation(folder_.path()))
{
    Close_installation();
    os::SetEndProgramHook(os::ThrowProgramEnded);
    boxes_.emplace();
}

Shell_fixture::~Shell_fixture()
{
    // The boxes go first and the hook last, so a program end raised while the files close still
    // becomes an exception.
    boxes_.reset();
    Close_shared_files();
    os::SetEndProgramHook({});
}

void Shell_fixture::Set_settings(const QList<QPair<QString, QString>>& settings)
{
    testing::Set_settings(installation_, settings);
}

void Shell_fixture::Add_user(int number, const QString& name, const QString& password, const QString& rights)
{
    testing::Add_user(installation_, number, name, password, rights);
}

void Shell_fixture::Write_settings_file(const QStringList& lines)
{
    QString content;
    for (const QString& line : lines)
        content += line + QStringLiteral("\r\n");
    os::ReplaceTextFile(Settings_file_path(), content);
}

QList<QVariant> Session_times_out(const Installation& installation)
{
    if (!dbTransactions.IsOpen())
        dbTransactions = dao::DefaultWorkspace().OpenDatabase(installation.transactions_database);
    QList<QVariant> times;
    dao::Recordset log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
    log.SetIndex(schema::users_log::USER_LOG_INDEX);
    // MoveFirst needs a record to move to, so an empty log is answered before it.
    if (log.RecordCount() == 0)
        return times;
    for (log.MoveFirst(); !log.Eof(); log.MoveNext()) {
        const QVariant time_out = log[schema::users_log::TIME_OUT].Value();
        times.append(time_out.isNull() ? QVariant() : time_out);
    }
    log.Close();
    return times;
}

} // namespace sheld::testing
