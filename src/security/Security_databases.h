// The databases and recordsets that the security program opens at its set-up and keeps for its whole run: the
// settings store of the main database and the user's log of the transactions database.
#pragma once

namespace sheld {

// Opens the main database (settings key Sheld_db_path), rsSetup on `setup table` in `Setup index` order, the
// transactions database (Logscope_db_path) and rsUsers_log on `User's log`. A missing settings file or path ends
// the program with its message; an engine error reaches the caller.
void Open_databases();

// Closes both recordsets and both databases; what is not open is passed over.
void Close_databases();

} // namespace sheld
