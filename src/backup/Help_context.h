// The help topic of the backup program.
#pragma once

namespace backup {

inline constexpr long HELP_CONTEXT = 83100;

} // namespace backup
