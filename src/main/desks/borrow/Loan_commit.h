// The confirming Enter of a loan: the re-check and the writes, as one step.
#pragma once

#include "main/desks/common/Desk_refusal.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace sheld {

struct Loan_commit {
    std::optional<Desk_refusal> refusal;   // nothing was written; a limit reached leaves the book pending
    bool request_fulfilled = false;        // the borrower's own request was removed: "Request processed."
};

// Re-checks the borrowing limit and the book, then writes the loan (Record_loan). Asks nothing and shows no
// box: a refusal, with the limit's own report when the limit has fallen below zero since the book was held, is
// handed back to be shown once the transaction has ended. Run it inside one trapped write step
// (ui::TrapWriting), so that the re-check and the writes are one transaction over both
// databases and no other station can lend the book in between. `fee` is in whole hundredths.
Loan_commit Commit_loan(const QString& subscriber_id, std::int32_t book_number, const QString& book_text,
                        std::int32_t fee);

// Writes a loan made today: the borrower's own request, if any, is logged (LOG_FULFIL_REQUEST) and removed;
// the loan row is added with its due date and the subscriber ID as typed, and logged (LOG_BORROW) with the fee.
// True when a request was removed.
bool Record_loan(const QString& subscriber_id, std::int32_t book_number, std::int32_t fee);

}  // namespace sheld
