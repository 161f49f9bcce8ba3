// The tables of the backup file and the statements that copy them: out of the databases into the backup file
// (the backup program) and back into new databases (the restore program). The file's path goes into a statement
// only as a quoted literal, which the engine attaches by bound name, so any path (blanks, quotes, any letters)
// names just that file.
#pragma once

#include <QList>
#include <QString>

namespace sheld {

struct Backup_table {
    QString source;   // the table of the main or transactions database
    QString copy;     // its copy in the backup file
    bool in_main;     // the settings store, in the main database; else a log of the transactions database
};

// Main log, books log, subscriber log, user's log and settings store, in the order the backup writes them.
const QList<Backup_table>& Backup_tables();

// Makes the copy of the table in the backup file at backup_path, with every row of its source.
QString Copy_out_statement(const Backup_table& table, const QString& backup_path);

// Adds every row of the backup file's copy to the table of the database at destination_path.
QString Copy_back_statement(const Backup_table& table, const QString& destination_path);

} // namespace sheld
