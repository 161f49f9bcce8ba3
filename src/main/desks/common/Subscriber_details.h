// The desks' Details box: the borrower summary (Build_subscriber_summary) shown for the ID in a desk's ID box.
#pragma once

#include <QString>

class QWidget;

namespace sheld {

// Fills the details box of a desk window from its ID box, as Enter in the ID box or the Details button asks.
// The desk holds a QLineEdit txtSubscriberID, a details box txtDetails (any text widget: its plainText or text
// property is set) and the book number box txtBooks, found by objectName. The summary is built under the
// hourglass; the limits' reports are shown before it. A malformed ID is reported by the ID check; an unknown one
// by "Invalid subscriber Id code." under `title`, with the focus back in the ID box and the details box as it
// was. Otherwise the focus goes to txtBooks.
void Show_subscriber_details(QWidget* desk, const QString& title);

}  // namespace sheld
