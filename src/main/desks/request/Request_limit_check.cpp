/*
 * Weighs the requests a subscriber holds against the limit. The boxes are returned, not shown, so
 * the desk can display them while the commit step hands them back in silence.
 */
#include "main/desks/request/Request_limit_check.h"

#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Subscriber_lookup.h"

namespace sheld {

ui::Verdicts Request_limit_refusal(const QString& subscriber_id)
{
    const auto refusal = [](const QString& prompt) {
        return ui::Verdict{prompt, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Requisition Limit")};
    };
    // An unknown ID is refused here, before any limit is worked out for it.
    if (!Seek_subscriber(subscriber_id))
        return {refusal(QStringLiteral("Subscriber not found."))};
    const std::int16_t requests_held = Count_books_requested(subscriber_id);
    const std::int16_t loans_held = Count_books_borrowed(subscriber_id);
    // The loans held help to set the limit; the requests held are what is measured against it.
    const Limit limit = Get_request_limit(subscriber_id, loans_held);
    return Limit_refusal(requests_held, limit,
                         refusal(QStringLiteral("The subscriber has reached his/her requisition limit.")));
}

} // namespace sheld
