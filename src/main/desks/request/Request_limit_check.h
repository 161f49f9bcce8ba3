// The request desk's check that a subscriber may hold one more request.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>

namespace sheld {

// The boxes that refuse the subscriber another request, in order, or none when it may hold one: the subscriber
// must exist, and the requests held must be fewer than the request limit given the loans held. A rule already
// exceeded brings the limit's own report first; the refusal itself is titled "Requisition Limit".
ui::Verdicts Request_limit_refusal(const QString& subscriber_id);

} // namespace sheld
