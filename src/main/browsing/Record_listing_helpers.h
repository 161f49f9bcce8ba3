// Helpers of the windows that show or report on books and subscribers: the text blocks of a subscriber's loans
// and requests, a subscriber's display name, an address laid out for a report column, and the Previous and Next
// buttons of a record browser.
#pragma once

#include "platform/dao/dao.h"

#include <QString>

class QWidget;

namespace sheld {

// The subscriber's loans as a report block: a line break, the title "BOOKS BORROWED DETAILS", an empty line, the
// column headings, an empty line and one line per loan (book number, date borrowed, date due), every line ended
// by strNew_line; the empty text when the subscriber has no loans. Runs through qdQuery_obj: replaces its SQL
// text, strLast_SQL and rsQuery_result. Errors reach the caller.
QString List_books_borrowed(const QString& subscriberId);

// The same block for the subscriber's requests (date requested, expiry date).
QString List_books_requested(const QString& subscriberId);

// "Title Initials Surname" of the subscriber, or "(Not Found)". Leaves rsSubscriber on "Subscriberid index" at
// the position of the seek: callers showing a subscriber from rsSubscriber save and restore index and bookmark.
QString Get_subscriber_name(const QString& subscriberId);

// A multi-line text (an address) laid out to follow a report label: the first line after one tab, each further
// line after two, each ended by strNew_line. Empty lines and a trailing line break are dropped, except that a
// leading line break gives an empty first line. The empty text gives the empty text.
QString Indent_text_lines(const QString& text);

// Whether the table holds a record, read from the table (one row at the most): the record the recordset stands
// on may have been deleted at another station since it was read.
bool Holds_records(const dao::Recordset& recordset);

// Enables the window's cmdPrevious and cmdNext buttons when the recordset has a record before and after its
// current one, and leaves the recordset on that record. An empty recordset leaves the buttons as they are.
void Enable_browse_buttons(QWidget* window, dao::Recordset& recordset);

}  // namespace sheld
