// The expiry date of a new request: the period "request valid for" after the day the loan is due back.
#pragma once

#include <QDateTime>

namespace sheld {

// The expiry of a request on a loan due on `date_due`: the setting "request valid for" (read afresh, blanks
// trimmed; a missing row ends the program) after it, months first ("0000" gives the due date itself).
QDateTime Request_expiry_date(const QDateTime& date_due);

} // namespace sheld
