#include "Substring_search_pass.h"

#include "Row_test_function.h"
#include "Schema_names.h"
#include "Search_statement.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"

namespace sheld {

namespace {

// The reads and writes of one step as one transaction: the count and the copy see the same rows.
template <typename Work>
auto In_one_transaction(Work work)
{
    dao::Workspace& workspace = *wsDefault;
    workspace.BeginTrans();
    try {
        auto result = work();
        workspace.CommitTrans();
        return result;
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

long Count_rows(dao::Database& database, const QString& table)
{
    dao::Recordset rows = database.OpenRecordset(table);
    const long count = rows.RecordCount();
    rows.Close();
    return count;
}

}  // namespace

Substring_search_pass::Substring_search_pass(const QString& search_text, int field_position)
    : matcher_(search_text), field_position_(field_position)
{
}

long Substring_search_pass::Copy_matching_rows(const std::function<void()>& row_tested)
{
    const Search_statement statement = Build_search_statement(field_position_, dbWorking.Name());
    result_kind_ = statement.result_kind;
    const Row_test_function test(*wsDefault, matcher_, row_tested ? row_tested : [] {});
    return In_one_transaction([&] {
        row_total_ = Count_rows(dbMain, statement.source_table);
        strLast_SQL = statement.sql;
        // The statement depends only on the field and the path, so it is usually stored already; leaving the main
        // database unwritten then spares the commit a second file.
        if (qdQuery_obj.SQL() != statement.sql)
            qdQuery_obj.SetSQL(statement.sql);
        qdQuery_obj.Execute();
        return Count_rows(dbWorking, schema::working::SEARCH);
    });
}

bool Substring_search_pass::Open_result() const
{
    return In_one_transaction([] {
        dao::Recordset search = dbWorking.OpenRecordset(schema::working::SEARCH);
        if (search.RecordCount() == 0) {
            search.Close();
            return false;
        }
        search.MoveLast();
        search.MoveFirst();
        rsSearch_results = search;
        return true;
    });
}

}  // namespace sheld
