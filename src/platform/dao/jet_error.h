#pragma once

#include <QString>

// The engine's error numbers for statements it cannot take, and the one place that raises them.
namespace dao::jet {

namespace err {
inline constexpr int SyntaxInExpression = 3075;   // syntax error in query expression
inline constexpr int SyntaxInFromClause = 3131;
inline constexpr int CharactersAfterEnd = 3142;   // characters found after end of SQL statement
inline constexpr int InvalidStatement = 3129;     // not SELECT, INSERT, UPDATE or DELETE
inline constexpr int SyntaxInParameters = 3124;   // malformed PARAMETERS clause
inline constexpr int NotAllowedHere = 3219;       // invalid operation (refused user statement)
}  // namespace err

[[noreturn]] void Raise(int number, const QString& description);

}  // namespace dao::jet
