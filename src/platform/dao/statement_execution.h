#pragma once
// Running translated statements: binding parameters by name, action statements, and the copies into a
// table of this or another file (SELECT ... INTO, INSERT INTO ... IN 'file'), each all-or-nothing.
#include "platform/dao/connection.h"
#include "platform/dao/jet_sql.h"

namespace dao {

using ParameterValues = QHash<QString, QVariant>;   // keyed by the lower-cased name

// A fresh statement for `sql` with every parameter bound; TooFewParameters when one has no value.
Statement PrepareStatement(WorkspaceImpl* workspace, const QString& sql, const jet::Translation& text, const ParameterValues& values);
// The same on another connection of the layer's (a private snapshot of the databases).
Statement PrepareStatement(sqlite3* db, const QString& sql, const jet::Translation& text, const ParameterValues& values);
// Table names are looked up in this database alone, and a name it lacks stays qualified with this database
// too: a bare name would let SQLite find a table of that name in another database of the workspace. The first
// missing name goes to missingTable when it is given.
jet::Translation Translate(const DatabaseImpl& database, const QString& statement, QString* missingTable = nullptr);
void ExecuteTranslated(DatabaseImpl& database, const jet::Translation& text, const ParameterValues& values);

}  // namespace dao
