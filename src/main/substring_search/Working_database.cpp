#include "Working_database.h"

#include "Settings_file.h"
#include "Shared_databases.h"
#include "Working_database_rule.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/dao/same_file.h"
#include "platform/vb/runtime_error.h"

#include <QFileInfo>

namespace sheld {

namespace {

void Refuse_live_database(const QString& path)
{
    for (const dao::Database& live : {dbMain, dbTransactions})
        if (live.IsOpen() && dao::IsSameFile(path, live.Name()))
            throw vb::RuntimeError(
                vb::err::PermissionDenied,
                QStringLiteral("The working database '%1' is the program's database '%2'; the search will not delete "
                               "it. Name another working database in the settings file.")
                    .arg(path, live.Name()));
    // The settings file may name another database there than the one open here (a restore since the start).
    if (const std::optional<QString> database = Database_at_working_path(path))
        throw vb::RuntimeError(vb::err::PermissionDenied,
                               QStringLiteral("The working database '%1' is the %2 database; the search will not "
                                              "delete it. Name another working database in the settings file.")
                                   .arg(path, *database));
}

}  // namespace

QString Working_database_path()
{
    return Read_config_value(QStringLiteral("working_path"));
}

void Create_working_database(const QString& path)
{
    try {
        dbWorking.Close();
    } catch (const vb::RuntimeError&) {
        // Nothing was open, or it is gone already: the pass starts afresh either way.
    }
    Refuse_live_database(path);
    if (QFileInfo::exists(path))
        wsDefault->DeleteDatabaseFile(path);
    dbWorking = wsDefault->CreateDatabase(path);
}

}  // namespace sheld
