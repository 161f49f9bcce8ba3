// The engine workspace and the two databases that a program opens (or creates) and keeps open for its run.
#pragma once

#include "platform/dao/dao.h"

namespace sheld {

extern dao::Workspace* wsDefault;   // the engine's default workspace, once a program has taken it
extern dao::Database dbMain;        // the main database
extern dao::Database dbTransactions; // the transactions database (the logs)

} // namespace sheld
