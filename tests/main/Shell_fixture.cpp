#include "Shell_fixture.h"

#include "main/Global_declarations_and_procedures.h"

#include "Password_hash.h"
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
    boxes_.reset();
    Close_shared_files();
    os::SetEndProgramHook({});
}

void Shell_fixture::Set_settings(const QList<QPair<QString, QString>>& settings)
{
    dbMain = dao::DefaultWorkspace().OpenDatabase(installation_.main_database);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    for (const auto& [key, value] : settings)
        Set_setting(key, value);
    Close_installation();
}

void Shell_fixture::Add_user(int number, const QString& name, const QString& password, const QString& rights)
{
    const QString user = QStringLiteral("User %1").arg(number);
    QList<QPair<QString, QString>> settings{{user + QStringLiteral(" name"), name},
                                            {user + QStringLiteral(" password"), Hash_password(password)}};
    if (!rights.isEmpty())
        settings.append({user + QStringLiteral(" access rights"), rights});
    Set_settings(settings);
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
