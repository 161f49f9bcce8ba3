// The help topic of the restore program.
#pragma once

namespace restore {

inline constexpr long HELP_CONTEXT = 84100;

} // namespace restore
