// The desks' lookup of a book number in the tables that have a "Book number index" (books, deregistered books,
// loans, requests).
#pragma once

#include "platform/dao/recordset.h"

#include <cstdint>

namespace sheld {

// Sets the recordset to "Book number index" and seeks "=" the number; true when found, with the recordset left
// on the row.
bool Seek_book_number(dao::Recordset& recordset, std::int32_t book_number);

}  // namespace sheld
