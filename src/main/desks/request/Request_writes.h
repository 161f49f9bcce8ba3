// What a confirmed request writes.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// The request row (requested today, expiring "request valid for" after the loan's due date, the subscriber ID
// as typed), then the Main log's LOG_REQUEST row copied from the saved row. The caller runs it in the same
// trapped step as its re-check, so that the two stand or fall together. False, writing nothing, when the book
// is no longer on loan.
bool Record_request(std::int32_t book_number, const QString& subscriber_id);

} // namespace sheld
