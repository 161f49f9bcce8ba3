// Whether users 2 and 3 exist: a user exists once the settings store holds both a password and a name for them.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>

namespace sheld {

// The user's name when the user exists; otherwise no name and the message that says what is missing (user 2:
// a critical box, after which the program cannot go on; user 3: a warning, after which user 3 is left out).
ui::Ruling<QString> Verify_user(int user);

} // namespace sheld
