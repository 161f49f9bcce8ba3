// Help topics of the log viewer's windows (help/<context>.html of the program folder).
#pragma once

namespace logscope {

inline constexpr long HELP_LOG_VIEWER = 71100;
inline constexpr long HELP_MAIN_LOG = 72100;
inline constexpr long HELP_MAIN_LOG_FILTER = 72200;
inline constexpr long HELP_BOOKS_LOG = 73100;
inline constexpr long HELP_BOOKS_LOG_FILTER = 73200;
inline constexpr long HELP_SUBSCRIBER_LOG = 74100;
inline constexpr long HELP_SUBSCRIBER_LOG_FILTER = 74200;
inline constexpr long HELP_USERS_LOG = 75100;
inline constexpr long HELP_USERS_LOG_FILTER = 75200;

}  // namespace logscope
