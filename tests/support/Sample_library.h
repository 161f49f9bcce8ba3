// A small library in the main database of a new installation, so that the windows and the printed reports can be
// seen at work: the library's charges and limits, a few books and subscribers, an overdue loan (a fine at the
// return desk) and a request of that book (the search results show both), two deregistered books, and optionally
// many more books, for a substring search or a printed report long enough to watch.
// Subscriber IDs fit the format "DDDDDLLL" that the set-up wizard offers.
#pragma once

#include "platform/dao/dao.h"

namespace sheld::testing {

// Fills the open main database; the further books are numbered from 2001.
void Fill_sample_library(dao::Database& database, int generated_books = 0);

}  // namespace sheld::testing
