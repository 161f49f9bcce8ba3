// The request desk's check that a subscriber may hold one more request.
#pragma once

#include <QString>

namespace sheld {

// Why the subscriber may not hold another request, or the empty text when it may: the subscriber must exist,
// and the requests held must be fewer than the request limit given the loans held. The limit reports a rule
// already exceeded in a box of its own.
QString Request_limit_refusal(const QString& subscriber_id);

} // namespace sheld
