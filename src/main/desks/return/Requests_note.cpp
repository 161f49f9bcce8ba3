/*
 * Looks up whether a returned book is asked for and adds its number to the list of such books.
 */
#include "main/desks/return/Requests_note.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/vb/string_functions.h"

namespace sheld {

bool Book_has_request(std::int32_t book_number)
{
    return Seek_book_number(rsBooks_requested, book_number);
}

QString Requests_with_book(const QString& requests, const QString& book)
{
    if (vb::Trim(requests).isEmpty())
        return requests + book;
    // "12" followed by book 15 gives "12; 15".
    return requests + QStringLiteral("; ") + book;
}

} // namespace sheld
