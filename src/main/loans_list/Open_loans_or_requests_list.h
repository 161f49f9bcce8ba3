// How the subscriber record form opens a subscriber's loans or requests list: the subscriber's rows are put into
// the scratch query's result, and the list is shown modally over the form.
#pragma once

#include <QString>

class QWidget;

namespace sheld {

// The loans of the subscriber whose ID (blanks trimmed) and name the form shows. Returns once the list has been
// unloaded, true; false when nothing was shown: the subscriber has no loans, or the query failed and its error
// box was cancelled. What the form does afterwards (finding its subscriber again) is the form's.
bool Show_books_borrowed(QWidget* parent, const QString& subscriber_id, const QString& name);

// The same for the requests; the ID is taken as the form shows it.
bool Show_books_requested(QWidget* parent, const QString& subscriber_id);

}  // namespace sheld
