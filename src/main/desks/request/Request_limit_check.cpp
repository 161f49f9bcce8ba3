#include "main/desks/request/Request_limit_check.h"

#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Subscriber_lookup.h"

namespace sheld {

QString Request_limit_refusal(const QString& subscriber_id)
{
    if (!Seek_subscriber(subscriber_id))
        return QStringLiteral("Subscriber not found.");
    const std::int16_t requests_held = Count_books_requested(subscriber_id);
    const std::int16_t loans_held = Count_books_borrowed(subscriber_id);
    if (requests_held < Get_request_limit(subscriber_id, loans_held))
        return {};
    return QStringLiteral("The subscriber has reached his/her requisition limit.");
}

} // namespace sheld
