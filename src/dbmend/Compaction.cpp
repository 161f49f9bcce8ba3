#include "Compaction.h"

#include "platform/dao/dao.h"
#include "platform/dao/same_file.h"
#include "platform/ui/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace dbmend {

namespace {

const QString OPTIMISE_TITLE = QStringLiteral("Optimise Database");

bool Names_one_file(const QString& a, const QString& b)
{
    return a == b || QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()) ||
           dao::IsSameFile(a, b);
}

bool File_stands_at(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

ui::Verdict Compact_database(const QString& database_path, const QString& name, const QString& working_path)
{
    try {
        // Deleting the working file would delete the database itself.
        if (Names_one_file(database_path, working_path))
            return {QStringLiteral(" Aborting : The working database and the database to compact are one file."),
                    ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Error")};
        if (File_stands_at(working_path))
            dao::DefaultWorkspace().DeleteDatabaseFile(working_path);
        // One hold from before the copy until after the move: a write in between would be lost with the old file.
        const dao::DatabaseFileHold database(database_path);
        database.CompactInto(working_path);
        database.ReplaceWith(working_path);
    } catch (const vb::RuntimeError& error) {
        return {QStringLiteral(" Aborting : ") + error.Description(), ui::vbExclamation | ui::vbOKOnly,
                QStringLiteral("Error")};
    }
    return {name + QStringLiteral(" database successfully repaired and optimised."), ui::vbInformation, OPTIMISE_TITLE};
}

void Delete_working_database(const QString& working_path)
{
    if (File_stands_at(working_path))
        dao::DefaultWorkspace().DeleteDatabaseFile(working_path);
}

ui::Verdict Working_database_done()
{
    return {QStringLiteral("Working database successfully repaired and optimised."), ui::vbInformation, OPTIMISE_TITLE};
}

} // namespace dbmend
