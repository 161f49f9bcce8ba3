// The overdue fine of a loan, worked out when the book is handed in at the return desk.
#pragma once

#include <cstdint>

namespace sheld {

// The fine for the loan of the book, in whole hundredths: every day past the loan's due date costs the setting
// "fine per day" (read afresh each time; a missing row ends the program). No loan, or a book back on or before
// its due date, costs 0.
std::int32_t Calculate_fine(std::int32_t book_number);

} // namespace sheld
