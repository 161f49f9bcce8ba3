// Help topics of the main program's shell windows (help/<context>.html of the program folder).
#pragma once

namespace sheld {

inline constexpr long HELP_MAIN_WINDOW = 13100;
inline constexpr long HELP_START_UP = 13150;
inline constexpr long HELP_ABOUT_BOX = 13200;

} // namespace sheld
