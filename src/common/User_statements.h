// Statements that users type or keep in files (the report writer's session query, the SQL console's statement):
// run through a stored query of the main database or, when a table that the statement names is not there, of the
// transactions database. A statement runs wholly in one of the two.
#pragma once

#include "platform/dao/dao.h"

#include <QString>

namespace sheld {

// Sets the statement as the SQL of the stored query `query_name` of the main database and opens it, as one
// statement that only reads; when the engine reports a missing table or query (3078), does the same once in the
// transactions database. `used` is left on the stored query of the database that ran it last. Other errors, and
// a second 3078, reach the caller.
dao::Recordset Open_user_statement(const QString& query_name, const QString& statement, dao::QueryDef& used);

} // namespace sheld
