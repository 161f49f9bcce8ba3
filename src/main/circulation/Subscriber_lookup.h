// The subscriber lookup that the borrower procedures share.
#pragma once

#include <QString>

namespace sheld {

// Sets rsSubscriber to "SubscriberID index" and seeks "=" the ID (any letter case); true when found, with
// rsSubscriber left on the row.
bool Seek_subscriber(const QString& subscriber_id);

}  // namespace sheld
