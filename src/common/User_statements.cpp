#include "User_statements.h"

#include "Shared_databases.h"

#include "platform/dao/error.h"

namespace sheld {

namespace {

dao::Recordset Run_through(dao::Database& database, const QString& query_name, const QString& statement,
                           dao::QueryDef& used)
{
    used = database.QueryDefs(query_name);
    used.SetSQL(statement);
    return database.OpenUserStatement(statement);
}

} // namespace

dao::Recordset Open_user_statement(const QString& query_name, const QString& statement, dao::QueryDef& used)
{
    try {
        return Run_through(dbMain, query_name, statement, used);
    } catch (const dao::Error& error) {
        // A statement over the logs: its tables are in the transactions database. One switch only.
        if (error.Number() != dao::errTableNotFound)
            throw;
    }
    return Run_through(dbTransactions, query_name, statement, used);
}

} // namespace sheld
