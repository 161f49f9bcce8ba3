/*
 * Passes statements to the jet translator and copies its result into the layer's own SqlText, so
 * that users of that struct need no jet types. Function registration is handed on in the same way.
 */
#include "platform/dao/sql_translation.h"

#include "platform/dao/jet_functions.h"
#include "platform/dao/jet_sql.h"

namespace dao {

SqlText TranslateSql(const QString& statement, const std::function<QString(const QString&)>& qualify) {
    const jet::Translation translation = jet::Translate(statement, qualify);
    SqlText text;
    // There is no default case: a kind added to the translator but not here would leave text.kind
    // at its initial Select.
    switch (translation.kind) {
    case jet::Translation::Kind::Select: text.kind = SqlText::Kind::Select; break;
    case jet::Translation::Kind::Execute: text.kind = SqlText::Kind::Execute; break;
    case jet::Translation::Kind::SelectInto: text.kind = SqlText::Kind::SelectInto; break;
    case jet::Translation::Kind::InsertIntoExternal: text.kind = SqlText::Kind::InsertIntoExternal; break;
    }
    text.sql = translation.sql;
    // One entry goes to each list per parameter, so a name and its type share the same position.
    for (const jet::Parameter& parameter : translation.declared) {
        text.declaredNames << parameter.name;
        text.declaredTypes << parameter.type;
    }
    text.placeholderNames = translation.placeholderNames;
    text.targetTable = translation.targetTable;
    text.externalPath = translation.externalPath;
    text.sourceSelect = translation.sourceSelect;
    return text;
}

void RegisterSqlFunctions(sqlite3* db) { jet::RegisterFunctions(db); }

}  // namespace dao
