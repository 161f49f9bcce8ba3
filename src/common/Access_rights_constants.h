// Positions of the access rights in a user's 22-character rights text ("1" grants, anything else withholds).
#pragma once

namespace sheld {

constexpr int RIGHT_SETUP = 1;
constexpr int RIGHT_BORROW = 2;
constexpr int RIGHT_RETURN = 3;
constexpr int RIGHT_REQUEST = 4;
constexpr int RIGHT_SEARCH = 5;
constexpr int RIGHT_VIEW_SUBSCRIBER_RECORDS = 6;
constexpr int RIGHT_EDIT_SUBSCRIBER_RECORDS = 7;
constexpr int RIGHT_DEREGISTER_SUBSCRIBER = 8;
constexpr int RIGHT_VIEW_BOOK_RECORDS = 9;
constexpr int RIGHT_EDIT_BOOK_RECORDS = 10;
constexpr int RIGHT_DEREGISTER_BOOKS = 11;
constexpr int RIGHT_VIEW_DEREGISTERED_BOOKS = 12;
constexpr int RIGHT_VIEW_DEREGISTERED_SUBSCRIBER = 13;
constexpr int RIGHT_VIEW_MAIN_LOG = 14;
constexpr int RIGHT_VIEW_SUBSCRIBER_LOG = 15;
constexpr int RIGHT_VIEW_BOOKS_LOG = 16;
constexpr int RIGHT_VIEW_USERS_LOG = 17;
constexpr int RIGHT_BACKUP = 18;
constexpr int RIGHT_RESTORE = 19;
constexpr int RIGHT_OPTIMISE = 20;
constexpr int RIGHT_REPORT_MAKING = 21;
constexpr int RIGHT_QUERYING = 22;

// How many rights a rights text holds.
constexpr int RIGHTS_COUNT = 22;

} // namespace sheld
