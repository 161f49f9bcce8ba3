/*
 * Shows the message first and then ends the program with 0, not EXIT_AFTER_FAILURE.
 */
#include "Program_end.h"

#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"

namespace sheld {

void End_with_critical_message(const QString& prompt, const QString& title)
{
    ui::MsgBox(prompt, ui::vbCritical | ui::vbOKOnly, title);
    os::EndProgram(0);
}

} // namespace sheld
