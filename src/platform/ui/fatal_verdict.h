// The end of a program after a failure that it cannot go on after: the window code that catches a
// ui::FatalVerdict (verdict.h) shows its box here and ends the program.
#pragma once

#include "platform/ui/verdict.h"

namespace ui {

// Shows the verdict's box, then ends the program (os::EndProgram with code 0).
[[noreturn]] void EndWithVerdict(const FatalVerdict& fatal);

}  // namespace ui
