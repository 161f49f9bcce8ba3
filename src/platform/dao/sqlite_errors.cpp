#include "platform/dao/sqlite_errors.h"

#include "platform/dao/error.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace dao {

QString FieldTooSmallText() {
    return QStringLiteral(
        "The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.");
}
QString ZeroLengthText(const QString& field) { return QStringLiteral("Field '%1' cannot be a zero-length string.").arg(field); }
QString RequiredText(const QString& field) { return QStringLiteral("You must enter a value in the '%1' field.").arg(field); }
QString NumericOverflowText() { return QStringLiteral("Numeric field overflow."); }
QString TableNotFoundText(const QString& name) {
    return QStringLiteral("The database engine cannot find the input table or query '%1'. Make sure it exists and "
                          "that its name is spelled correctly.")
        .arg(name);
}

namespace {

[[noreturn]] void ThrowConstraint(const QString& message) {
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: (\\w+)\\|(.*)$"));
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: (.*)$"));
    if (const auto m = check.match(message); m.hasMatch()) {
        const QString rule = m.captured(1);
        if (rule == QLatin1String(kSizeRule)) throw Error(errFieldTooSmall, FieldTooSmallText());
        if (rule == QLatin1String(kZeroLengthRule)) throw Error(errZeroLength, ZeroLengthText(m.captured(2)));
        if (rule == QLatin1String(kRangeRule)) throw Error(errNumericOverflow, NumericOverflowText());
    }
    if (const auto m = notNull.match(message); m.hasMatch()) throw Error(errRequiredNull, RequiredText(m.captured(1)));
    if (message.contains(QLatin1String("UNIQUE")) || message.contains(QLatin1String("PRIMARY KEY")))
        throw Error(errDuplicateKey, QStringLiteral("The changes you requested to the table were not successful "
                                                    "because they would create duplicate values in the index."));
    throw Error(errEngine, message);
}

}  // namespace

void ThrowSqliteError(sqlite3* db, int rc) {
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    static const QRegularExpression noTable(QStringLiteral("no such table: (?:\\w+\\.)?(.*)$"));
    static const QRegularExpression noColumn(QStringLiteral("no such column: (.*)$"));
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Error(errLocked, QStringLiteral("Could not update; currently locked."));
    case SQLITE_CONSTRAINT:
        ThrowConstraint(message);
    case SQLITE_READONLY:
        throw Error(errReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw Error(errUnrecognizedFormat, QStringLiteral("Unrecognized database format."));
    case SQLITE_FULL:
        throw Error(3026, QStringLiteral("Not enough space on disk."));
    default:
        break;
    }
    if (const auto m = noTable.match(message); m.hasMatch()) throw Error(errTableNotFound, TableNotFoundText(m.captured(1)));
    // An unknown name in a statement is taken for a parameter without a value.
    if (noColumn.match(message).hasMatch()) throw Error(errTooFewParameters, QStringLiteral("Too few parameters. Expected 1."));
    if (message.contains(QLatin1String("syntax error")))
        throw Error(errSyntax, QStringLiteral("Syntax error in query. %1").arg(message));
    throw Error(errEngine, message);
}

}  // namespace dao
