// Reading the rows of a result that another station may change meanwhile (a report's walk, a page of the SQL
// console): a row deleted there since the result was opened is left out, since no Retry could bring it back.
#pragma once

#include <functional>

namespace sheld {

// Runs `read` over the current row of a result; false when the row has gone (the engine's "Record is deleted."),
// and the caller leaves the row out. The error comes at the first value read, so `read` gathers the row's values
// before it changes anything.
bool Read_row_unless_deleted(const std::function<void()>& read);

} // namespace sheld
