#pragma once
// Turns SQLite result codes into the engine's errors.
struct sqlite3;
class QString;

namespace dao {

// Raises the engine error for a failed call on `db` (rc is the SQLite result code).
[[noreturn]] void ThrowSqliteError(sqlite3* db, int rc);

// Raises the engine error for `rc` unless it is SQLITE_OK.
void CheckSqlite(sqlite3* db, int rc);

// Raises QueryTooComplex when SQLite's message is one of its limits on a statement's depth or size.
void RaiseIfTooComplex(const QString& message);

// Names of CHECK constraints, so that a violated rule maps back to its error.
inline constexpr const char* kSizeRule = "size";
inline constexpr const char* kRangeRule = "range";
inline constexpr const char* kZeroLengthRule = "zerolength";

}  // namespace dao
