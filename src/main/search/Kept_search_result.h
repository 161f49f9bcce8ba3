// A search result as the results window keeps it: the keys of the rows found (book numbers, or subscriber IDs),
// in the result's order, and no more, so that paging never depends on a shared recordset that a later search
// replaces or closes, and a result of a whole catalogue takes a few bytes a row. Each match's row is read from the
// main database when its page is shown. The window lets the keys go when it closes.
#pragma once

#include "main/search/Search_match.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

namespace sheld {

class Kept_search_result {
public:
    Kept_search_result() = default;

    // Asked after each row read: whether to go on (a long read keeps its window painted here).
    using Go_on = std::function<bool()>;

    // The keys of every row of the result, from its first: its book numbers when `books`, else its subscriber IDs.
    // The recordset is left on its first row. None when `go_on` stopped the reading.
    static std::optional<Kept_search_result> Keys_of(dao::Recordset& result, bool books, const Go_on& go_on = {});

    long Count() const;
    // The match at `index` (from 0) as the database holds it now; none when its row has gone since the search.
    std::optional<Search_match> Match(long index) const;

private:
    static std::optional<Kept_search_result> Read_keys(dao::Recordset& result, bool books, const Go_on& go_on);

    bool books_ = false;
    std::vector<std::int32_t> book_numbers_;
    QStringList subscriber_ids_;
};

}  // namespace sheld
