#pragma once
// Running translated statements: binding parameters by name, action statements, and the copies into a
// table of this or another file (SELECT ... INTO, INSERT INTO ... IN 'file'), each all-or-nothing.
#include "platform/dao/connection.h"
#include "platform/dao/sql_translation.h"

namespace dao {

using ParameterValues = QHash<QString, QVariant>;   // keyed by the lower-cased name

// A fresh statement for `sql` with every parameter bound; 3061 when one has no value.
Statement PrepareStatement(WorkspaceImpl* workspace, const QString& sql, const SqlText& text, const ParameterValues& values);
SqlText Translate(const DatabaseImpl& database, const QString& statement);
void ExecuteTranslated(DatabaseImpl& database, const SqlText& text, const ParameterValues& values);

}  // namespace dao
