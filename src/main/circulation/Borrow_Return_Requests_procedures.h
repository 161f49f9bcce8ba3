// What the borrow, return and request desks share about a borrower: the counts of a subscriber's loans and
// requests, the borrowing and request limits under the rules of the settings store, the subscription's expiry,
// the borrower summary of a desk's details box, and money held in whole hundredths as a currency amount.
//
// The procedures keep no state. A lookup sets rsSubscriber to "SubscriberID index" and seeks "=" the ID, leaving
// it on that row (or on none); a count replaces the text of qdQuery_obj (copied into strLast_SQL) and the result
// in rsQuery_result, so a caller reads each count before the next query. Subscriber IDs match in any letter case.
// No procedure here shows a box: a refusal or a report comes back as a verdict beside the answer, for the
// window to show (so none waits inside a transaction); engine errors reach the caller, whose error trap reports
// them. A missing rule setting throws the "Setup Error" fault (ui::FatalVerdict) that ends the program.
#pragma once

#include "platform/ui/verdict.h"
#include "platform/vb/currency.h"

#include <QString>
#include <cstdint>

namespace sheld {

// The subscriber's loans, overdue loans (due before today), requests and expired requests (expiring before
// today).
std::int16_t Count_books_borrowed(const QString& subscriber_id);
std::int16_t Count_overdue_loans(const QString& subscriber_id);
std::int16_t Count_books_requested(const QString& subscriber_id);
std::int16_t Count_expired_requests(const QString& subscriber_id);

// A limit, with the box that reports it when the rule has already been exceeded (or the subscriber is unknown).
using Limit = ui::Ruling<std::int16_t>;

// How many books the subscriber may hold on loan under "borrowing limit as to", given the requests held; never
// negative: a limit below 0 is answered as 0 with its report (critical box titled "Subscriber Details"). An
// unknown subscriber is answered 0 with the report "Unable to determine limit..." ("Borrowing Limit").
Limit Get_borrowing_limit(const QString& subscriber_id, std::int16_t requests_held);

// How many requests the subscriber may hold under "request limit as to", given the loans held. A limit below 0
// is returned as it is, with its report. The subscriber is not looked up.
Limit Get_request_limit(const QString& subscriber_id, std::int16_t loans_held);

// The boxes refusing one more loan or request when the number held is not below the limit: the limit's own
// report, if any, then `refusal`; none while one more is allowed.
ui::Verdicts Limit_refusal(std::int16_t held, const Limit& limit, const ui::Verdict& refusal);

// False, with a box titled "Subscription Expiry", when the subscriber is unknown or the expiry date is before
// today; a subscription expiring today is current, and so is one without an expiry date.
ui::Ruling<bool> Subscription_is_current(const QString& subscriber_id);

// The six lines of a desk's details box (name, expiry, loans, loans still allowed, requests, requests still
// allowed), joined by strNew_line; the empty text for an unknown subscriber. The limits' reports come with it,
// in the order the limits were worked out, for the window to show (Show_subscriber_details of the desks).
struct Subscriber_summary {
    QString text;
    ui::Verdicts verdicts;
};
Subscriber_summary Build_subscriber_summary(const QString& subscriber_id);

// Whole hundredths of the currency unit as an exact currency amount: 5 gives 0.05.
vb::Currency Cents_to_currency(std::int32_t cents);

}  // namespace sheld
