#include "Log_view.h"

#include "Shared_databases.h"

namespace logscope {

// A dynaset over the whole table, so that any page is reached without walking the rows before it. Its rows come in
// the order written, as its filters' do: left to itself the engine may read them through the date index, and dates
// go back when the clock does.
dao::Recordset Open_whole_log(const Log_view& view)
{
    return sheld::dbTransactions.OpenRecordset(
        QStringLiteral("SELECT * FROM [") + view.shape.table + QStringLiteral("] ") + IN_ORDER_WRITTEN + u';',
        dao::dbOpenDynaset);
}

}  // namespace logscope
