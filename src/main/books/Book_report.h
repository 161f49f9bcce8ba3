// The one-record text reports of the book windows: every line ends with strNew_line and the text begins with an
// empty line; a label and its value are one or two tabs apart so that the values line up; dates are written in
// strDate_format.
#pragma once

#include <QString>

namespace sheld {

// The book on which rsBooks stands, then its loan and its request, each after an empty line under its heading,
// when it has them. Leaves rsBooks_borrowed and rsBooks_requested on their "Book number index" and rsSubscriber
// on the last subscriber named. Errors reach the caller.
QString Book_report_text();

// The deregistered book on which rsDeregistered_books stands, with its deregistration.
QString Deregistered_book_report_text();

}  // namespace sheld
