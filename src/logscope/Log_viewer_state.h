// The log viewer's module-level state: the stored queries that the views' filters rewrite and the recordsets
// the views show, which outlive the view windows.
#pragma once

#include "platform/dao/dao.h"

namespace logscope {

extern dao::QueryDef qdMain_query;
extern dao::QueryDef qdBook_query;
extern dao::QueryDef qdSubscriber_query;
extern dao::QueryDef qdSecurity_query;

extern dao::Recordset rsMain_log;
extern dao::Recordset rsBooks_log;
extern dao::Recordset rsSubscriber_log;
// The user's log view shows sheld::rsUsers_log, the sessions' own recordset.

// Closes the recordsets and forgets the queries (at the program's end, before the databases close).
void Close_viewer_state();

}  // namespace logscope
