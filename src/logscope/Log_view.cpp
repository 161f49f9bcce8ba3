#include "Log_view.h"

#include "Shared_databases.h"

namespace logscope {

// A dynaset over the whole table (row ids in the order written), so that any page is reached without walking the
// rows before it.
dao::Recordset Open_whole_log(const Log_view& view)
{
    return sheld::dbTransactions.OpenRecordset(view.shape.table, dao::dbOpenDynaset);
}

}  // namespace logscope
