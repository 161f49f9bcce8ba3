// The range of a book's number: a whole number from 1 to the largest Long of the databases.
#pragma once

#include <cstdint>
#include <limits>

namespace sheld {

inline constexpr std::int32_t BOOK_NUMBER_MIN = 1;
inline constexpr std::int32_t BOOK_NUMBER_MAX = std::numeric_limits<std::int32_t>::max();

} // namespace sheld
