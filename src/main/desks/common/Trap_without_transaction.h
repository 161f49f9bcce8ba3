// The error trap for the desks' checks that show their own message boxes or ask questions: the step runs with
// each statement committing on its own, so no transaction (and no lock of a database) is held while a box
// waits for the user. Errors are reported as ui::Trap reports them: Retry runs the step again, Cancel returns
// false. Use it only for steps that read; writes belong in a trapped step of their own (ui::Trap).
#pragma once

#include <functional>

namespace sheld {

bool Trap_without_transaction(const std::function<void()>& step);

}  // namespace sheld
