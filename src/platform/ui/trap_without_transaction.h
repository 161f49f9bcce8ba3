// The error trap for checks that show their own message boxes or ask questions: the step runs with
// each statement committing on its own, so no transaction (and no lock of a database) is held while a box
// waits for the user. Errors are reported as Trap reports them: Retry runs the step again, Cancel returns
// false. Use it only for steps that read; writes belong in a trapped step of their own (Trap).
#pragma once

#include "platform/ui/error_trap.h"

#include <functional>

namespace ui {

bool TrapWithoutTransaction(const std::function<void()>& step, ErrorIcon icon = ErrorIcon::Warning);

}  // namespace ui
