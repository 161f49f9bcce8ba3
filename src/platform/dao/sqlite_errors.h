#pragma once
// Turns SQLite result codes into engine errors with Jet-like numbers and descriptions.
struct sqlite3;
class QString;

namespace dao {

// Throws the engine error for a failed call on `db` (rc is the SQLite result code).
[[noreturn]] void ThrowSqliteError(sqlite3* db, int rc);

// Names of CHECK constraints, so that a violated rule maps back to its error.
inline constexpr const char* kSizeRule = "size";
inline constexpr const char* kRangeRule = "range";
inline constexpr const char* kZeroLengthRule = "zerolength";

// The engine's standard descriptions, shared by the checks in this layer and the mapped constraints.
QString FieldTooSmallText();
QString ZeroLengthText(const QString& field);
QString RequiredText(const QString& field);
QString NumericOverflowText();
QString TableNotFoundText(const QString& name);

}  // namespace dao
