// The help topic of the compaction program.
#pragma once

namespace dbmend {

inline constexpr long HELP_CONTEXT = 82000;

} // namespace dbmend
