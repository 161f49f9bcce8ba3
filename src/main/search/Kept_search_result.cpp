/*
 * Reads a search's recordset once into a plain list of keys, then turns one kept key at a time
 * back into a full match. Keys_of wraps Read_keys in a transaction, and the books_ flag set there
 * decides which of the two lists Count and Match use.
 */
#include "main/search/Kept_search_result.h"

#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/dao/dao.h"

namespace sheld {

std::optional<Kept_search_result> Kept_search_result::Keys_of(dao::Recordset& result, bool books, const Go_on& go_on)
{
    // Every row is read in one transaction: outside one, each move would pay the files' locks again.
    wsDefault->BeginTrans();
    try {
        std::optional<Kept_search_result> kept = Read_keys(result, books, go_on);
        // A reading stopped by go_on commits too; an exception rolls back.
        wsDefault->CommitTrans();
        return kept;
    } catch (...) {
        wsDefault->Rollback();
        throw;
    }
}

std::optional<Kept_search_result> Kept_search_result::Read_keys(dao::Recordset& result, bool books, const Go_on& go_on)
{
    Kept_search_result kept;
    kept.books_ = books;
    // An empty result gives an empty list, since nullopt means a stopped reading.
    if (result.Bof() && result.Eof())  // no row at all
        return kept;
    const dao::Field key = result.Fields(books ? schema::books::BOOK_NUMBER : schema::subscribers::SUBSCRIBER_ID);
    for (result.MoveFirst(); !result.Eof(); result.MoveNext()) {
        if (books)
            kept.book_numbers_.push_back(key.Value().toInt());
        else
            kept.subscriber_ids_.append(key.Value().toString());
        if (go_on && !go_on())
            return std::nullopt;
    }
    result.MoveFirst();
    return kept;
}

long Kept_search_result::Count() const
{
    return books_ ? static_cast<long>(book_numbers_.size()) : static_cast<long>(subscriber_ids_.size());
}

std::optional<Search_match> Kept_search_result::Match(long index) const
{
    // The index must lie from 0 to Count() - 1; a result of 12 takes 0 to 11.
    const auto at = static_cast<std::size_t>(index);
    return books_ ? Search_match::Of_book(book_numbers_.at(at)) : Search_match::Of_subscriber(subscriber_ids_.at(index));
}

}  // namespace sheld
