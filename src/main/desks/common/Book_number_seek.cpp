#include "main/desks/common/Book_number_seek.h"

namespace sheld {

bool Seek_book_number(dao::Recordset& recordset, std::int32_t book_number)
{
    recordset.SetIndex(QStringLiteral("Book number index"));
    recordset.Seek(QStringLiteral("="), book_number);
    return !recordset.NoMatch();
}

}  // namespace sheld
