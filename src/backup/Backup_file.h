// The backup file: copies of the four logs and of the settings store, their indexes, and a catalogue whose last
// row, the finish flag, marks a completed backup. Written here, read by the restore program. No widgets: the
// window shows the boxes that these hand back.
#pragma once

#include "Backup_tables.h"

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace backup {

// The backup file being written, open until the program ends, the next run replaces it, or Close_backup_database.
extern dao::Database dbBackup;

// The refusal of a path that names the main, transactions or working database of the settings file, by its text
// or as the same file under another name.
std::optional<ui::Verdict> System_path_refusal(const QString& path);

// The question asked before an existing file at the path is replaced.
ui::Verdict Replace_question();
// What a declined replacement says.
ui::Verdict Replace_declined();

// Lets go of the program's own hold on the backup file, ignoring every error.
void Close_backup_database();

// Deletes the file at the path: refused (file in use) while any program holds it open.
void Delete_existing_file(const QString& path);

// Creates the backup file at the path, into dbBackup, with its empty stored query.
void Create_backup_database(const QString& path);

// One copy of a source table into the backup file, with the indexes it gets there.
struct Table_copy {
    QString status;        // the status line while it runs
    sheld::Backup_table table;
    QStringList indexes;   // each on the field of the same position in index_fields
    QStringList index_fields;
};

// The five copies, in the order they run.
const QList<Table_copy>& Table_copies();

// Runs one copy through the source database's scratch query (Main query or Query Obj), whole or not at all, then
// adds its indexes.
void Copy_table(const Table_copy& copy, const QString& path);

// Builds the catalogue table and writes its six rows, the finish flag last.
void Build_catalogue();

} // namespace backup
