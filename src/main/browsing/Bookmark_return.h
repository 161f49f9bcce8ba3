// Coming back to a record that a record browser kept by its bookmark, when another station may have removed it
// meanwhile.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QByteArray>

namespace sheld {

// Makes the bookmarked record current; when it is no longer there, the first record in the recordset's order
// (nothing, on an empty table). True when the bookmarked record was found.
bool Return_to_bookmark_or_first(dao::Recordset& recordset, const QByteArray& bookmark);

// The notice that the record on show could not be found again, for a command that needs it.
ui::Verdict Record_not_located_notice();

}  // namespace sheld
