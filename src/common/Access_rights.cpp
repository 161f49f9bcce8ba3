/*
 * Fills the shared rights flags from the user number: user 1 gets them all without a read, anyone
 * else gets them from a stored text. The log-in must have set the number first, or the lookup
 * would be for "User 0 access rights".
 */
#include "Access_rights.h"

#include "Login_context.h"
#include "New_line.h"
#include "Settings_store.h"
#include "platform/ui/verdict.h"

namespace sheld {

void Load_access_rights()
{
    if (intUser_number == 1) {
        blnAll_rights = true;
        blnAccess_rights.fill(true);
        return;
    }
    Read_access_rights();
}

void Read_access_rights()
{
    const QString rights = Read_setup_value(QStringLiteral("User %1 access rights").arg(intUser_number), false);
    if (rights.isEmpty())
        throw ui::Fatal("Unable to locate access priviledges' settings."
                        "Please refer to the person in charge of setting "
                        "your access rights. " +
                            CR_LF + CR_LF + "Sheldara will now shut down.",
                        "System Security");
    // Stays false even for a text of 22 ones, so the flag marks user 1 alone.
    blnAll_rights = false;
    // A position beyond the end of the text withholds its right.
    for (int position = 1; position <= RIGHTS_COUNT; ++position)
        blnAccess_rights[position] = position <= rights.size() && Right_granted(rights[position - 1]);
}

bool Right_granted(QChar character)
{
    return character == QLatin1Char('1');
}

} // namespace sheld
