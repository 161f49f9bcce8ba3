// What a confirmed return writes.
#pragma once

#include <cstdint>

namespace sheld {

// The Main log's LOG_RETURN row (the loan's subscriber and book, the fine as a currency amount, the loan's due
// date), then the loan row deleted. The caller runs it in the same trapped step as its re-check, so that the
// row and the deletion stand or fall together. False, writing nothing, when the loan row has gone.
bool Record_return(std::int32_t book_number, std::int32_t fine);

} // namespace sheld
