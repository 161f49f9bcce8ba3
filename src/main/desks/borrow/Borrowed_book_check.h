// The borrow desk's checks of a loan: the book may go out, and the subscriber may take one more.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <cstdint>

namespace sheld {

// Why the book cannot be lent to the subscriber, or the empty text: it must be registered (not deregistered),
// loanable, not out on loan, and not requested by anyone else, whether or not that request has expired. The
// subscriber's own request is recognised with both IDs trimmed and in any letter case. `book_text` is the book
// box's text, which the message for an unknown number repeats. Leaves rsBooks on the book.
QString Borrowed_book_refusal(std::int32_t book_number, const QString& book_text, const QString& subscriber_id);

// The boxes that refuse the subscriber one more book, in order, or none: the loans held must stay below
// Get_borrowing_limit for the requests held. A limit fallen below zero brings its own report first; the refusal
// itself is titled "Borrowing Limit".
ui::Verdicts Borrowing_limit_refusal(const QString& subscriber_id);

}  // namespace sheld
