// The pages of the search results window: one match of a search result as a text of CR LF lines, with the
// labels and their values a tab stop or two apart.
#pragma once

#include <QString>

namespace sheld {

class Search_match;

// Each page starts with the match's number (from 1) and the count of matches of its result.

// The page of a book's match: the catalogue data, then the loan and the request when the book has them.
QString Book_match_page(const Search_match& match, long number, long count);

// The page of a subscriber's match: the membership data, the addresses and the lists of the books borrowed and
// requested.
QString Subscriber_match_page(const Search_match& match, long number, long count);

// The page of a match whose book or subscriber has been deleted since the search: the engine's own words for a
// row deleted under a result.
QString Deleted_match_page(long number, long count);

}  // namespace sheld
