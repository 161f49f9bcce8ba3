// The expiry date of a new request: the period "request valid for" after the day the loan is due back.
#pragma once

#include <QDateTime>
#include <QString>

namespace sheld {

// The day a period of four digits (two of months, then two of days) after `start`: the months are added first,
// carrying into the following years, then the days are counted on from start's day, carrying into the
// following months ("0100" after 31 January 2023 is 3 March 2023). "0000" gives start's day. No time of day.
QDateTime Date_after_period(const QDateTime& start, const QString& period);

// The expiry of a request on a loan due on `date_due`, under the setting "request valid for" (read afresh;
// a missing row ends the program).
QDateTime Request_expiry_date(const QDateTime& date_due);

} // namespace sheld
