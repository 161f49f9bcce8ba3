/*
 * Puts a desk's refusal on screen as a message box.
 */
#include "main/desks/common/Desk_refusal.h"

#include "platform/ui/message_box.h"

namespace sheld {

void Show_refusal(const Desk_refusal& refusal)
{
    ui::MsgBox(refusal.prompt, refusal.buttons, refusal.title);
}

}  // namespace sheld
