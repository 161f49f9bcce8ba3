// The check of the three users' names and passwords that the Options dialog runs before it rewrites the settings.
#pragma once

#include "main/options/User_password.h"

#include <QString>
#include <array>

namespace sheld {

// The longest user name: the user's log keeps 30 characters of it.
inline constexpr int USER_NAME_MAX_LENGTH = 30;

// Names (without blanks at their ends) and passwords of users 1, 2 and 3, at [0], [1] and [2].
struct Users_entries {
    std::array<QString, 3> names;
    std::array<User_password, 3> passwords;
};

// The message of the first test that fails, or the empty text when the entries may be stored: each name no
// longer than USER_NAME_MAX_LENGTH; user 1 with a name and a password; users 2 and 3 with both or neither; no two
// users with the same password.
QString Users_check_message(const Users_entries& users);

} // namespace sheld
