#include "platform/dao/sql_translation.h"

namespace dao {

// Plain SQLite text until the Jet SQL translator is in.
SqlText TranslateSql(const QString& statement, const std::function<QString(const QString&)>&) {
    SqlText text;
    text.sql = statement;
    const QString head = statement.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    text.kind = (head == QLatin1String("SELECT") || head == QLatin1String("WITH")) ? SqlText::Kind::Select
                                                                                    : SqlText::Kind::Execute;
    return text;
}

void RegisterSqlFunctions(sqlite3*) {}

}  // namespace dao
