#pragma once
// The one place where statement text is turned into SQLite text and where SQL functions are registered.
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

namespace dao {

struct SqlText {
    enum class Kind { Select, Execute, SelectInto, InsertIntoExternal };
    Kind kind = Kind::Select;
    QString sql;                    // SQLite text
    QStringList declaredNames;      // PARAMETERS clause, in order
    QStringList declaredTypes;      // "Text", "Long", "Datetime", ... for each declared name
    QStringList placeholderNames;   // names bound to ?1, ?2, ...
    QString targetTable;
    QString externalPath;
    QString sourceSelect;
};

// `qualify` gives the schema-qualified spelling of a table of the database the statement runs against,
// or an empty text when it has no such table.
SqlText TranslateSql(const QString& statement, const std::function<QString(const QString&)>& qualify);
void RegisterSqlFunctions(sqlite3* db);

}  // namespace dao
