// Reports a failure that the program cannot go on after in a critical box, then ends the program.
#pragma once

#include <QString>

namespace sheld {

[[noreturn]] void End_with_critical_message(const QString& prompt, const QString& title);

} // namespace sheld
