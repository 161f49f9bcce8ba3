/*
 * Fills the shared strNew_line with CR_LF, then sounds the beep.
 */
#include "Set_new_line.h"

#include "New_line.h"
#include "platform/ui/beep_and_cursor.h"

namespace sheld {

void Set_new_line()
{
    strNew_line = CR_LF;
    ui::Beep();
}

} // namespace sheld
