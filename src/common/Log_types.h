// Transaction codes held in the Type field of the main, books and subscriber logs.
#pragma once

#include <cstdint>

namespace sheld {

// Main log
constexpr std::int16_t LOG_BORROW = 10;
constexpr std::int16_t LOG_CHANGE_DUE_DATE = 11;
constexpr std::int16_t LOG_RETURN = 20;
constexpr std::int16_t LOG_DELETE_LOAN = 21;
constexpr std::int16_t LOG_REQUEST = 30;
constexpr std::int16_t LOG_FULFIL_REQUEST = 31;
constexpr std::int16_t LOG_CHANGE_REQUEST_EXPIRY = 32;
constexpr std::int16_t LOG_DELETE_REQUEST = 33;

// Books Log
constexpr std::int16_t LOG_NEW_BOOK = 50;
constexpr std::int16_t LOG_EDIT_BOOK = 51;
constexpr std::int16_t LOG_DEREGISTER_BOOK = 52;

// Subscriber log
constexpr std::int16_t LOG_NEW_SUBSCRIBER = 60;
constexpr std::int16_t LOG_EDIT_SUBSCRIBER = 61;
constexpr std::int16_t LOG_TERMINATE_SUBSCRIPTION = 62;

} // namespace sheld
