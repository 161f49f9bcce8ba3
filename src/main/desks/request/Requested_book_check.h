// The request desk's check of a book asked for: registered, out on loan to somebody else, and not yet
// requested.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// Why the subscriber cannot request the book, or the empty text when the request may go ahead. The
// subscriber's own loan and own earlier request are recognised with the IDs trimmed and in any letter case;
// a request blocks a second one whether or not it has expired.
QString Requested_book_refusal(std::int32_t book_number, const QString& subscriber_id);

} // namespace sheld
