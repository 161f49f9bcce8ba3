// The report writer's help topics.
#pragma once

namespace report {

// Context numbers of the report writer's help topics, one distinct constant per subject, declared
// inline so that every source including them shares one definition.
inline constexpr long HELP_SESSION = 51100;
inline constexpr long HELP_TEXT_EDITING = 52100;
inline constexpr long HELP_FIND = 52400;
inline constexpr long HELP_SEARCH_AND_REPLACE = 52450;
inline constexpr long HELP_MAIL_MERGE = 53100;
inline constexpr long HELP_INSERT_MERGE_FIELD = 53200;
inline constexpr long HELP_REPORT = 54100;
inline constexpr long HELP_CHOOSE_REPORT_FIELDS = 55150;
inline constexpr long HELP_TRIM_REPORT_FIELDS = 55200;

} // namespace report
