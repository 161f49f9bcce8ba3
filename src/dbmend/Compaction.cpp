/*
 * Compacts a database by way of a second file and deletes that file on request. Both operations
 * first ask Working_path_refusal, because both delete what stands at the working path. Outcomes
 * travel back as verdicts for the window to show.
 */
#include "Compaction.h"

#include "Working_database_rule.h"

#include "platform/dao/dao.h"
#include "platform/dao/same_file.h"
#include "platform/os/file_stands.h"
#include "platform/ui/message_box.h"


namespace dbmend {

namespace {

const QString OPTIMISE_TITLE = QStringLiteral("Optimise Database");

ui::Verdict Aborting(const QString& reason)
{
    return {QStringLiteral(" Aborting : ") + reason, ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Error")};
}

// Deleting the working file would delete the database that the working path names.
std::optional<ui::Verdict> Working_path_refusal(const QString& working_path, const QString& database_path,
                                                const QString& name)
{
    std::optional<QString> database = sheld::Database_at_working_path(working_path);
    // Also compares with the path actually being compacted, in case the settings check found no
    // match. The name is put in lower case to fit the sentence: "Main" becomes "main".
    if (!database && !database_path.isEmpty() && dao::NameSameFile(working_path, database_path))
        database = name.toLower();
    if (!database)
        return std::nullopt;
    return Aborting(QStringLiteral("The working database is the ") + *database +
                    QStringLiteral(" database. Name another working database in the settings file."));
}

} // namespace

ui::Verdict Compact_database(const QString& database_path, const QString& name, const QString& working_path)
{
    try {
        if (auto refusal = Working_path_refusal(working_path, database_path, name))
            return *refusal;
        // The copy goes into a new file, so a leftover at the working path has to go first.
        if (os::FileStandsAt(working_path))
            dao::DefaultWorkspace().DeleteDatabaseFile(working_path);
        // One hold from before the copy until after the move: a write in between would be lost with the old file.
        const dao::DatabaseFileHold database(database_path);
        database.CompactInto(working_path);
        // Reached only when the copy is complete, since an error in CompactInto leaves by the
        // catch below.
        database.ReplaceWith(working_path);
    } catch (const vb::RuntimeError& error) {
        return Aborting(error.Description());
    }
    return {name + QStringLiteral(" database successfully repaired and optimised."), ui::vbInformation, OPTIMISE_TITLE};
}

std::optional<ui::Verdict> Delete_working_database(const QString& working_path)
{
    // No database is being compacted here: the empty path skips the direct comparison, and the
    // settings file alone decides.
    if (auto refusal = Working_path_refusal(working_path, QString(), QString()))
        return refusal;
    if (os::FileStandsAt(working_path))
        dao::DefaultWorkspace().DeleteDatabaseFile(working_path);
    // Also the result when no file stood there, so having nothing to delete counts as success.
    return std::nullopt;
}

ui::Verdict Working_database_done()
{
    return {QStringLiteral("Working database successfully repaired and optimised."), ui::vbInformation, OPTIMISE_TITLE};
}

} // namespace dbmend
