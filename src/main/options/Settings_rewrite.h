// The rewrite of the settings that the Options dialog owns: the old rows go and the new ones come in one unit, so
// that no program ever finds the store without a setting it requires.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace sheld {

// (key, value) in the order in which they are written.
using Setting_rows = QList<QPair<QString, QString>>;

// The names and passwords of users 1, 2 and 3 as the store holds them (a missing row as the empty text), in the
// order in which the Options dialog writes them.
Setting_rows Stored_user_rows();

// Checks every row first (key at most 28 characters, value at most 31, only characters 32 to 126) and throws
// before anything is changed when one does not fit. Then, in one transaction of the workspace, deletes every
// settings row but the four kept ones and adds the rows. Any failure rolls the whole rewrite back and reaches the
// caller. rsSetup must be open.
void Rewrite_settings(const Setting_rows& rows);

} // namespace sheld
