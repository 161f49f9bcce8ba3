/*
 * Holds the shared database handles; wsDefault is null until set.
 */
#include "Shared_databases.h"

namespace sheld {

dao::Workspace* wsDefault = nullptr;
dao::Database dbMain;
dao::Database dbTransactions;

} // namespace sheld
