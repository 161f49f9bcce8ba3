// The help topic of the security program's window.
#pragma once

namespace sheld {

inline constexpr long HELP_SECURITY_SETTINGS = 61100;

} // namespace sheld
