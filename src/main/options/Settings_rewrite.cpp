/*
 * Replaces the settings rows as one unit: the rows are checked first, then the old ones are
 * deleted and the new ones added inside one transaction of the default workspace. Stored_user_rows
 * supplies the user rows for a caller that has none of its own, so it has to run before the
 * rewrite deletes them.
 */
#include "main/options/Settings_rewrite.h"

#include "Scrambler.h"
#include "Settings_store.h"

#include "platform/dao/workspace.h"
#include "platform/vb/runtime_error.h"

namespace sheld {

namespace {

// The store keeps a scrambled text of at most 30 characters in a key and 33 in a value, two more than the plain.
constexpr int KEY_MAX_LENGTH = 28;
constexpr int VALUE_MAX_LENGTH = 31;

void Check_fits_the_store(const QString& key, const QString& value)
{
    // A value of 31 characters passes and one of 32 is refused; the key is held to 28.
    if (key.size() > KEY_MAX_LENGTH || value.size() > VALUE_MAX_LENGTH || !Scrambler_keeps(key) ||
        !Scrambler_keeps(value))
        throw vb::RuntimeError(vb::err::InvalidProcedureCall,
                               QStringLiteral("The setting \"%1\" does not fit the settings store: a value may hold "
                                              "at most %2 characters of codes 32 to 126. Nothing was changed.")
                                   .arg(key)
                                   .arg(VALUE_MAX_LENGTH));
}

} // namespace

Setting_rows Stored_user_rows()
{
    Setting_rows rows;
    for (int user = 1; user <= 3; ++user)
        for (const char* item : {"name", "password"}) {
            const QString key = QStringLiteral("User %1 %2").arg(user).arg(QLatin1String(item));
            rows.append({key, Read_setup_value(key, false)});
        }
    return rows;
}

void Rewrite_settings(const Setting_rows& rows)
{
    for (const auto& [key, value] : rows)
        Check_fits_the_store(key, value);
    dao::Workspace& workspace = dao::DefaultWorkspace();
    workspace.BeginTrans();
    try {
        Delete_setup_values();
        for (const auto& [key, value] : rows)
            Add_setup_value(key, value);
        workspace.CommitTrans();
    } catch (...) {
        // Restores the deleted rows and drops those already added; the rethrow leaves the
        // reporting to the caller.
        workspace.Rollback();
        throw;
    }
}

} // namespace sheld
