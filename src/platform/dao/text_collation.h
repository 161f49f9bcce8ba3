#pragma once
// SHELDTEXT: the case-insensitive, accent-sensitive order of text (ICU, secondary strength) used by every
// text column and index.
struct sqlite3;

namespace dao {

inline constexpr const char* kTextCollation = "SHELDTEXT";
void RegisterTextCollation(sqlite3* db);

}  // namespace dao
