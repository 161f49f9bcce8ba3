/*
 * Selects the ID index before seeking, because Seek searches whichever index is current, and reads
 * the result from NoMatch.
 */
#include "main/circulation/Subscriber_lookup.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

namespace sheld {

bool Seek_subscriber(const QString& subscriber_id)
{
    rsSubscriber.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    rsSubscriber.Seek(QStringLiteral("="), subscriber_id);
    return !rsSubscriber.NoMatch();
}

}  // namespace sheld
