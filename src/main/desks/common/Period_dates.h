// Dates a period after another: a loan's due date, a request's expiry.
#pragma once

#include <QDateTime>
#include <QString>

namespace sheld {

// The day a period of four digits (two of months, then two of days) after `start`: the months are added first,
// carrying into the following years, then the days are counted on from start's day, carrying into the
// following months ("0100" after 31 January 2023 is "31 February", 3 March). "0000" or an empty period gives
// start's day. No time of day.
QDateTime Date_after_period(const QDateTime& start, const QString& period);

}  // namespace sheld
