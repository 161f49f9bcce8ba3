// The help topic of the calendar and of its Jump To dialog.
#pragma once

namespace calender {

inline constexpr long HELP_CONTEXT = 91100;

}  // namespace calender
