// The access-rights rows of users 2 and 3 in the settings store. A row is found by seeking its key, never judged
// by its value, so a row whose value reads empty is still the row that is edited: a second row for the same user
// is never added (the readers would find one of the two, and could find the empty one for ever).
#pragma once

#include <QString>

namespace sheld {

// The stored rights text of user 2 or 3; the empty text when there is no row or its value is empty.
QString Read_rights(int user);

// Overwrites the value of the user's row in place and returns true; false, writing nothing, when there is no row.
bool Update_rights_row(int user, const QString& rights);

// Adds the user's row; should one have been added meanwhile, it is overwritten in place instead.
void Create_rights_row(int user, const QString& rights);

} // namespace sheld
