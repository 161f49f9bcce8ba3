// The return desk's Requests box: the numbers of returned books that a request waits for, so that the desk's
// user can set them aside for the requester.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// Whether a request of any subscriber, expired or not, waits for the book.
bool Book_has_request(std::int32_t book_number);

// The box's text with one more book number: "; " goes between numbers, none after a box that is empty or blank.
QString Requests_with_book(const QString& requests, const QString& book);

} // namespace sheld
