// What a loan costs, under the rule "books charged as to".
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// The fee in whole hundredths of a loan of the book to the subscriber: the fixed book charge, the subscriber's
// fee, the book's fee, or the two fees together; 0 under any other rule. An unknown subscriber costs 0 after
// the box "Subscriber not registered". The book is read where rsBooks stands: the book check has sought it.
std::int32_t Calculate_fee(const QString& subscriber_id);

}  // namespace sheld
