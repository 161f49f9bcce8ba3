// The logged-in user's access rights: user 1 holds all; users 2 and 3 have a rights row in the settings store.
#pragma once

#include <QChar>

namespace sheld {

// Sets blnAll_rights and blnAccess_rights for intUser_number.
void Load_access_rights();

// Sets the flags of user 2 or 3 from the settings store; a missing rights row is a ui::FatalVerdict that ends the
// program.
void Read_access_rights();

// True when the character of a rights text grants its right.
bool Right_granted(QChar character);

} // namespace sheld
