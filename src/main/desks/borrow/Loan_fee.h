// What a loan costs, under the rule "books charged as to".
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <cstdint>

namespace sheld {

// A fee in whole hundredths, with the box that goes with it.
using Loan_fee = ui::Ruling<std::int32_t>;

// The fee of a loan of the book to the subscriber: the fixed book charge, the subscriber's fee, the book's fee,
// or the two fees together; 0 under any other rule. An unknown subscriber costs 0, with the box "Subscriber not
// registered". The book is read where rsBooks stands: the book check has sought it.
Loan_fee Calculate_fee(const QString& subscriber_id);

}  // namespace sheld
