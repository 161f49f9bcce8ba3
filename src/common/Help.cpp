/*
 * Passes the context number on to the help window unchanged.
 */
#include "Help.h"

#include "platform/ui/help_window.h"

namespace sheld {

void Show_help(long context)
{
    ui::ShowHelpTopic(context);
}

} // namespace sheld
