// The program area written into each session row of the user's log.
#pragma once

#include <cstdint>

namespace sheld {

constexpr std::int16_t AREA_MAIN = 1;
constexpr std::int16_t AREA_SECURITY = 2;
constexpr std::int16_t AREA_BACKUP = 3;
constexpr std::int16_t AREA_OPTIMISE = 4;
constexpr std::int16_t AREA_RESTORE = 5;
constexpr std::int16_t AREA_TRANSACTIONS = 6;
constexpr std::int16_t AREA_REPORT = 7;
constexpr std::int16_t AREA_QUERY = 8;

} // namespace sheld
