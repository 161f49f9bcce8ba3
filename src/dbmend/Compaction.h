// The compaction of the main or transactions database through the working database's file, and the deletion of
// the working database. No widgets: each hands back the box that the window shows.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace dbmend {

// Compacts the database at database_path into a new file at working_path (a file left there is deleted first),
// then moves the copy over the database in one rename, so the path always holds a whole database: the old one
// until the move, the compacted one after it. Refused before anything is touched when the working path names
// this database or the other one of the settings file. A database that any program has open, or a working file in use, stops it with the database unchanged.
// The verdict: "<name> database successfully repaired and optimised." or " Aborting : " and the reason.
ui::Verdict Compact_database(const QString& database_path, const QString& name, const QString& working_path);

// Deletes the working database when a file stands at the path; an error (the file in use) is thrown. Refused
// (the box is returned, nothing deleted) when the path names the main or the transactions database.
std::optional<ui::Verdict> Delete_working_database(const QString& working_path);

// What the Work option says when it is done.
ui::Verdict Working_database_done();

} // namespace dbmend
