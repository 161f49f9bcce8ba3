// Help topics of the Options dialog, one per tab, and of the password change dialog (the Users tab's topic).
#pragma once

namespace sheld {

inline constexpr long HELP_OPTIONS_FORMATS = 12150;
inline constexpr long HELP_OPTIONS_CHARGES = 12200;
inline constexpr long HELP_OPTIONS_LIMITS = 12250;
inline constexpr long HELP_OPTIONS_USERS = 12350;
inline constexpr long HELP_OPTIONS_STARTUP = 12400;

} // namespace sheld
