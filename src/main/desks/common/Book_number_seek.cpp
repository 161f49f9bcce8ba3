/*
 * Finds a book number through the table's index, chosen before the seek because Seek searches the
 * current index.
 */
#include "main/desks/common/Book_number_seek.h"

#include "Schema_names.h"

namespace sheld {

bool Seek_book_number(dao::Recordset& recordset, std::int32_t book_number)
{
    recordset.SetIndex(schema::books::BOOK_NUMBER_INDEX);
    recordset.Seek(QStringLiteral("="), book_number);
    return !recordset.NoMatch();
}

}  // namespace sheld
