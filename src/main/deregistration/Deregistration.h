// Ending a record: a book leaves the catalogue by deregistration, a subscription leaves the register by
// termination. The record is copied into the table of ended records with today's date, a log row is written
// from that copy, and the live row is deleted. No widgets: the rules hand back the box to show.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace sheld {

enum class Ended_record { Book, Subscription };

// The deregistration dialog's kind as its opener spells it: "Book" (in any case) is a book, anything else a
// subscription.
Ended_record Kind_of_tag(const QString& tag);

// Why the record may not be ended now: the book is on loan or requested, the subscriber holds a loan or a
// request (only the loan is said when there are both). Leaves rsBooks_borrowed and rsBooks_requested on the
// index of the lookup. Errors reach the caller.
std::optional<ui::Verdict> Book_deregistration_refusal(std::int32_t book_number);
std::optional<ui::Verdict> Subscription_termination_refusal(const QString& subscriber_id);

struct Deregistration_outcome {
    ui::Verdict message;     // the box to show: success, "could not be located" or a refusal
    bool completed = false;  // the record was moved
};

// Deregisters the book whose number the key text begins with (" 7" is book 7), or terminates the subscription
// of the ID, with the reason and remark as checked by the dialog. Repeats the loan and request checks first, so
// run it in one trapped write step (ui::TrapWriting): the checks, the copy, the log row and the deletion are
// then one transaction over both databases. Afterwards rsBooks (rsSubscriber) is on strCurrent_index, standing
// on the record that follows the ended one in number (ID) order, or on the first one in that order; when the
// record could not be located, on its first record.
Deregistration_outcome Deregister_book(const QString& key_text, const QString& reason, const QString& remark);
Deregistration_outcome Terminate_subscription(const QString& subscriber_id, const QString& reason,
                                              const QString& remark);

// After a failed or cancelled write step: the record to end is made current again (on the number or ID index),
// so that the record form shows it. Nothing happens when it is gone.
void Stand_on_record_to_end(Ended_record kind, const QString& key_text);

}  // namespace sheld
