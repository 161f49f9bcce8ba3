/*
 * Tells a registered book from a deregistered or unknown one, trying the registered table first,
 * so a number found there is accepted without looking at the deregistered books.
 */
#include "main/desks/common/Book_registration_check.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/desks/common/Book_number_seek.h"

namespace sheld {

QString Unregistered_book_refusal(std::int32_t book_number, const QString& book_text)
{
    if (Seek_book_number(rsBooks, book_number))
        return {};
    if (Seek_book_number(rsDeregistered_books, book_number))
        return QStringLiteral("This book was deregistered.");
    return QStringLiteral("There is no book with book number ") + book_text + QStringLiteral(".");
}

}  // namespace sheld
