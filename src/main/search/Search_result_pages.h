// The pages of the search results window: one match of a search result as a text of CR LF lines, with the
// labels and their values a tab stop or two apart.
#pragma once

#include <QString>

namespace sheld {

class Kept_search_result;

// The page of the row at `index` (from 0) of a book result: the catalogue data, then the loan and the request
// when the book has them.
QString Book_match_page(const Kept_search_result& result, long index);

// The page of the row at `index` of a subscriber result: the membership data, the addresses and the lists of
// the books borrowed and requested, as the database holds them now.
QString Subscriber_match_page(const Kept_search_result& result, long index);

}  // namespace sheld
