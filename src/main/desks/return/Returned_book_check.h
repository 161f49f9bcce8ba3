// The return desk's check of a book handed in: registered, and out on loan to the subscriber returning it.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// Why the subscriber cannot return the book, or the empty text when the return may go ahead. A loan to
// somebody else names that borrower (title, initials and surname, "(Not found)" when the row is gone) and, on
// the line below, the ID the loan holds. IDs are compared trimmed and in any letter case.
QString Returned_book_refusal(std::int32_t book_number, const QString& subscriber_id);

// The title of the box that shows a refusal: "Book number : " and the number.
QString Returned_book_refusal_title(const QString& book);

} // namespace sheld
