// The first check of every desk: the book number is that of a registered book.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// The empty text when the book is in Books Table, with rsBooks left on its row; otherwise "This book was
// deregistered." or "There is no book with book number " and book_text (the number as the desk shows it).
QString Unregistered_book_refusal(std::int32_t book_number, const QString& book_text);

}  // namespace sheld
