// The working database of the substring search: a scratch file, deleted and made anew for every pass, at the
// path the settings file names under "working_path".
#pragma once

#include "platform/dao/dao.h"

namespace sheld {

// Closes dbWorking (and with it the previous substring result), then deletes the file at `path` and creates a
// new, empty database there, held as dbWorking. Refused with an error before anything is deleted when `path` is
// the main or the transactions database (by device and inode, whatever the spelling), or when another program has
// the file open. Runs outside any transaction: an open database cannot be closed inside one.
void Create_working_database(const QString& path);

// The working database's path from the settings file (a required key: a file without it ends the program).
QString Working_database_path();

}  // namespace sheld
