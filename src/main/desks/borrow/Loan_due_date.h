// When a loan made today is due back, under the rule "loan duration as to".
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sheld {

// The due date of a loan of the book to the subscriber made today (Date_after_period of the period that the rule
// picks), with the notices for a subscriber or book
// that is not registered (its period then counts as empty): the borrow desk shows them in boxes titled
// "Borrow". Leaves rsSubscriber and rsBooks on the rows sought.
struct Loan_due_date {
    QDateTime date;
    QStringList notices;
};
Loan_due_date Calculate_due_date(const QString& subscriber_id, std::int32_t book_number);

}  // namespace sheld
