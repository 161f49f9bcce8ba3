/*
 * Reads and rewrites one user's rights text through the shared rsSetup recordset, whose current
 * row is the one left by the seek inside Read_setup_value.
 */
#include "Rights_rows.h"

#include "Rights_text.h"

#include "Schema_names.h"
#include "Scrambler.h"
#include "Settings_store.h"

namespace sheld {

QString Read_rights(int user)
{
    return Read_setup_value(Rights_key(user), false);
}

bool Update_rights_row(int user, const QString& rights)
{
    // The seek leaves rsSetup on the row when there is one.
    Read_setup_value(Rights_key(user), false);
    if (rsSetup.NoMatch())
        return false;
    rsSetup.Edit();
    try {
        rsSetup[schema::setup::VARIABLE].SetValue(Scramble(rights));
        rsSetup.Update();
    } catch (...) {
        // Drops the pending edit, so that rsSetup is not left in edit mode for its next user.
        rsSetup.CancelUpdate();
        throw;
    }
    return true;
}

void Create_rights_row(int user, const QString& rights)
{
    if (!Update_rights_row(user, rights))
        Add_setup_value(Rights_key(user), rights);
}

} // namespace sheld
