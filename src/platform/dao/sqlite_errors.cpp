/*
 * Maps a failed SQLite call to an exception. CheckSqlite lets SQLITE_OK pass and hands the rest to
 * ThrowSqliteError, which goes by the result code first and by the message text where the code
 * says too little. Constraint failures go on to ThrowConstraint. The message is the connection's
 * latest, so these functions must run before another call on it.
 */
#include "platform/dao/sqlite_errors.h"

#include "platform/dao/error.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace dao {

namespace {

// CHECK constraints are named rule|detail: "CHECK constraint failed: zerolength|Title" yields the
// rule zerolength and the detail Title. A rule not listed falls through to the tests below and
// ends as EngineMessage.
[[noreturn]] void ThrowConstraint(const QString& message) {
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: (\\w+)\\|(.*)$"));
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: (.*)$"));
    if (const auto m = check.match(message); m.hasMatch()) {
        const QString rule = m.captured(1);
        if (rule == QLatin1String(kSizeRule)) Raise(catalogue::FieldTooSmall);
        if (rule == QLatin1String(kZeroLengthRule)) Raise(catalogue::ZeroLength, m.captured(2));
        if (rule == QLatin1String(kRangeRule)) Raise(catalogue::NumericOverflow);
    }
    if (const auto m = notNull.match(message); m.hasMatch()) Raise(catalogue::RequiredValue, m.captured(1));
    if (message.contains(QLatin1String("UNIQUE")) || message.contains(QLatin1String("PRIMARY KEY")))
        Raise(catalogue::DuplicateKey);
    Raise(catalogue::EngineMessage, message);
}

}  // namespace

void ThrowSqliteError(sqlite3* db, int rc) {
    // Without a connection there is only SQLite's general text for the code.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // An optional schema prefix is dropped, so "no such table: main.Books" reports Books.
    static const QRegularExpression noTable(QStringLiteral("no such table: (?:\\w+\\.)?(.*)$"));
    static const QRegularExpression noColumn(QStringLiteral("no such column: (.*)$"));
    static const QRegularExpression noFunction(QStringLiteral("no such function: (.*)$"));
    // The low byte is the primary code, so extended codes fall into the same cases:
    // SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19, SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        Raise(catalogue::Locked);
    case SQLITE_CONSTRAINT:
        ThrowConstraint(message);
    case SQLITE_READONLY:
        Raise(catalogue::ReadOnly);
    case SQLITE_NOTADB:
        Raise(catalogue::UnrecognizedFormat);
    case SQLITE_CORRUPT:
        Raise(catalogue::DatabaseDamaged);
    case SQLITE_FULL:
        Raise(catalogue::DiskFull);
    case SQLITE_NOMEM:
        throw vb::OutOfMemoryError();
    default:
        break;
    }
    if (const auto m = noTable.match(message); m.hasMatch()) Raise(catalogue::TableNotFound, m.captured(1));
    // An unknown name in a statement is taken for a parameter without a value.
    if (noColumn.match(message).hasMatch()) Raise(catalogue::TooFewParameters, QStringLiteral("1"));
    // A function the translator passed on as written: SQLite names it as the statement does.
    if (const auto m = noFunction.match(message); m.hasMatch()) Raise(catalogue::UndefinedFunction, m.captured(1));
    // Returns when the message is not about a limit, and the tests go on.
    RaiseIfTooComplex(message);
    if (message.contains(QLatin1String("syntax error")))
        Raise(catalogue::SyntaxInQuery, message);
    Raise(catalogue::EngineMessage, message);
}

// The last two are compared by their beginning because SQLite may add details after it, such as
// the maximum depth.
void RaiseIfTooComplex(const QString& message) {
    if (message == QLatin1String("parser stack overflow") || message.startsWith(QLatin1String("Expression tree is too large"))
        || message.startsWith(QLatin1String("too many terms in compound SELECT")))
        Raise(catalogue::QueryTooComplex);
}

// SQLITE_ROW and SQLITE_DONE count as failures here, so results of sqlite3_step need their own
// check.
void CheckSqlite(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc);
}

}  // namespace dao
