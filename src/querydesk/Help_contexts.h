// The SQL console's help topic, shared by its console and result windows.
#pragma once

namespace querydesk {

inline constexpr long HELP_DIRECT_SQL = 42100;

} // namespace querydesk
