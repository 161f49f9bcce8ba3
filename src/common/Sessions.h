// Session rows of the user's log: one per run of a program that logs a user in.
#pragma once

#include "platform/dao/dao.h"

#include <cstdint>

namespace sheld {

// Open on `User's log` of the transactions database before Log_session_start.
extern dao::Recordset rsUsers_log;

// Adds this run's row (time in, user name, area) and keeps its Session number in lngSession; then reads the
// owner's name into strLicensed_to (required: a missing row ends the program, the session row already written).
void Log_session_start(std::int16_t area);

// Writes the time out into this run's row, found by its Session number on dbTransactions; nothing when the row
// is not there (no session was started).
void Log_session_end();

} // namespace sheld
