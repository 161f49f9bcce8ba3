// The confirming Enter of a request, without the window: what the request desk's commit step runs.
#pragma once

#include "main/desks/common/Desk_refusal.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace sheld {

// Checks the request limit and the book again for the subscriber, then writes the request (Record_request). Shows
// nothing and asks nothing: a refusal is handed back, to be shown once the transaction has ended; a limit reached
// leaves the request pending. Run inside one transaction over both databases, the re-check holds until the
// write, so two stations never both request one book, nor take a subscriber past the limit together.
std::optional<Desk_refusal> Commit_request(std::int32_t book_number, const QString& subscriber_id);

} // namespace sheld
