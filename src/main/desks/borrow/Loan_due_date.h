// When a loan made today is due back, under the rule "loan duration as to".
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sheld {

// The day a period of four digits (two of months, then two of days) after `start`: the months are added first,
// carrying into the following years, then the days are counted on from start's day, carrying into the
// following months (01 month after 31 January 2025 is "31 February", 3 March). An empty period gives start's
// day. No time of day.
QDateTime Due_date_after_period(const QDateTime& start, const QString& period);

// The due date of a loan of the book to the subscriber made today, with the notices for a subscriber or book
// that is not registered (its period then counts as empty): the borrow desk shows them in boxes titled
// "Borrow". Leaves rsSubscriber and rsBooks on the rows sought.
struct Loan_due_date {
    QDateTime date;
    QStringList notices;
};
Loan_due_date Calculate_due_date(const QString& subscriber_id, std::int32_t book_number);

}  // namespace sheld
