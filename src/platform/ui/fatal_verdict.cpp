#include "platform/ui/fatal_verdict.h"

#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"

namespace ui {

void EndWithVerdict(const FatalVerdict& fatal)
{
    ShowVerdict(fatal.verdict);
    os::EndProgram(0);
}

}  // namespace ui
