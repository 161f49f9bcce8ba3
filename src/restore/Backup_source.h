// The backup file that a restore reads: opened exclusively, its five tables checked by name, its log copies
// open with exact counts, and its catalogue shown.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace restore {

extern dao::Database dbBackup;
extern dao::Recordset rsCatalogue;
extern dao::Recordset rsMain_log;
extern dao::Recordset rsBooks_log;
extern dao::Recordset rsSubscriber_log;
extern dao::Recordset rsUsers_log;

// Opens the file exclusively, in place of any earlier hold, and checks its tables; a missing one gives
// "Could not locate backup table " and its name. Engine errors (no such file, not a database, in use, no
// catalogue) are thrown.
std::optional<ui::Verdict> Open_backup_file(const QString& path);

// Closes the file and its recordsets, ignoring every error.
void Close_backup_file();

// The catalogue box, preceded by a box for each catalogue row that is missing (which counts as 0).
ui::Verdicts Catalogue_info();

} // namespace restore
