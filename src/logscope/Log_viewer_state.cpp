/*
 * Defines the queries and recordsets that a Log_view can point to; closing releases the recordsets
 * first, then the queries that a filter opens them from.
 */
#include "Log_viewer_state.h"

namespace logscope {

dao::QueryDef qdMain_query;
dao::QueryDef qdBook_query;
dao::QueryDef qdSubscriber_query;
dao::QueryDef qdSecurity_query;

dao::Recordset rsMain_log;
dao::Recordset rsBooks_log;
dao::Recordset rsSubscriber_log;

void Close_viewer_state()
{
    rsMain_log.Close();
    rsBooks_log.Close();
    rsSubscriber_log.Close();
    qdMain_query = dao::QueryDef();
    qdBook_query = dao::QueryDef();
    qdSubscriber_query = dao::QueryDef();
    qdSecurity_query = dao::QueryDef();
}

}  // namespace logscope
