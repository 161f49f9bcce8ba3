/*
 * Compares the working path with the two database paths of the settings file and returns the first
 * match, main before transactions.
 */
#include "Working_database_rule.h"

#include "Settings_file.h"

#include "platform/dao/same_file.h"

namespace sheld {

std::optional<QString> Database_at_working_path(const QString& working_path)
{
    const std::pair<QString, QString> databases[] = {
        {SHELD_DB_PATH_KEY, QStringLiteral("main")},
        {LOGSCOPE_DB_PATH_KEY, QStringLiteral("transactions")},
    };
    for (const auto& [key, kind] : databases) {
        const QString database_path = Read_config_value(key, true);
        // An empty setting is passed over before any file comparison.
        if (!database_path.isEmpty() && dao::NameSameFile(working_path, database_path))
            return kind;
    }
    return std::nullopt;
}

} // namespace sheld
