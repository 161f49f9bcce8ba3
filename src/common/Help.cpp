#include "Help.h"

#include "platform/ui/help_window.h"

namespace sheld {

void Show_help(std::int32_t context)
{
    ui::ShowHelpTopic(context);
}

} // namespace sheld
