// The confirming Enter of a return, without the window: what the return desk's commit step runs, and what a
// caller that types nothing (a benchmark, a script) can run in its own transaction.
#pragma once

#include "main/desks/common/Desk_refusal.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace sheld {

// The shown text of a return refused because its loan had gone by the time it was written.
inline const QString RETURN_LOAN_GONE = QStringLiteral("Unable to process transaction. Try again");

// Checks the book again for the subscriber, then writes the return with the fine held since the first Enter
// (Record_return). Shows nothing and asks nothing: a refusal is handed back, to be shown once the transaction has
// ended. Run it inside one transaction over both databases, so that a refusal or an error leaves nothing
// written and the re-check holds until the write.
std::optional<Desk_refusal> Commit_return(std::int32_t book_number, const QString& subscriber_id,
                                          std::int32_t fine);

} // namespace sheld
