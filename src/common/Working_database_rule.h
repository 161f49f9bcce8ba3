// The working database is scratch space: Dbmend and the substring search delete whatever stands at its path and
// create it anew. A working path that names the main or the transactions database would delete that database, so
// both ask this rule before they delete anything.
#pragma once

#include <QString>
#include <optional>

namespace sheld {

// Which database the settings file names at the working path, however either path is spelt: "main" or
// "transactions", or none. A key missing from the settings file names no database.
std::optional<QString> Database_at_working_path(const QString& working_path);

} // namespace sheld
