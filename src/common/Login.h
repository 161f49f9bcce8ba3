// Checking a typed password, and the logged-in user's name.
#pragma once

#include <QString>

namespace sheld {

// User mode: true when the text is the password of user 1, 2 or 3 (tried in that order, in any case); sets
// intUser_number and strUser_name. A user 2 or 3 with no stored password does not exist. No password stored for
// user 1 is a ui::FatalVerdict that ends the program. Maintenance mode: true when the text is the installation's maintenance access code;
// reads no database.
bool Check_password(const QString& typed, bool maintenance_mode);

// Sets strUser_name from the setting "<label> name"; an empty name is a ui::FatalVerdict that ends the program.
void Load_user_name(const QString& label);

} // namespace sheld
