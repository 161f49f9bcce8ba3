// The security program's log-in: only user 1, the administrator, is admitted, at most two tries.
#pragma once

#include <QString>

class QWidget;

namespace sheld {

// True when the typed text, in any case, is user 1's password. The stored password is read at every call; when
// there is none, "Unable to locate User 1 access data. Initialise setup." is shown and the program ends.
bool User_1_password_matches(const QString& typed);

// Asks for user 1's password in the password window centred on `window`, at most twice, and returns once it is
// accepted. Refused twice: the program ends. The passwords of users 2 and 3 are never tried.
void Log_in_user_1(QWidget* window);

// Loads user 1's name (none ends the program) and writes the session row (area AREA_SECURITY).
void Start_user_1_session();

} // namespace sheld
