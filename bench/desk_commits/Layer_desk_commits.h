// The desks' own commit steps, each one transaction over both databases as the error trap runs it: the borrow
// desk's re-checks and writes, and the return desk's.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld::bench {

// How a measured commit ends: written to disk, or rolled back to time the work without the disk.
enum class Ending { Commit, Roll_back };

// The second Enter of a loan, as the borrow desk commits it: the borrowing limit and the book checked again,
// then (a request of the borrower fulfilled and) the loan row and its LOG_BORROW row written with the fee held
// since the first Enter. False, writing nothing, when a check refuses.
bool Borrow_through_the_layer(std::int32_t book_number, const QString& subscriber_id, std::int32_t fee,
                              Ending ending = Ending::Commit);

// The second Enter of a return, as the return desk commits it: the book checked again, the LOG_RETURN row written
// with the fine held since the first Enter and the loan row deleted. False, writing nothing, when the check
// refuses.
bool Return_through_the_layer(std::int32_t book_number, const QString& subscriber_id, std::int32_t fine,
                              Ending ending = Ending::Commit);

}  // namespace sheld::bench
