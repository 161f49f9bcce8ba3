// Running the console's checked statement through the stored query `Direct SQL Query`, and its result.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QString>

namespace querydesk {

extern dao::Recordset rsSQL_result;        // the result of the statement last run with success, on its first row
extern dao::QueryDef qdDirect_SQL_query;   // the stored query of the database in which it last ran

// Runs the checked statement as one statement that only reads, in the main database or, when a table it names is
// not there, in the transactions database. True when rsSQL_result holds the new result; false with the
// "Compiling Error : " box when the engine refused it, or without a box when the user cancelled its count, rsSQL_result
// then left as the last run left it.
ui::Ruling<bool> Run_SQL(const QString& checked);

// The box for a result without rows, or nothing when it holds one.
std::optional<ui::Verdict> Empty_result_verdict(const dao::Recordset& result);

} // namespace querydesk
