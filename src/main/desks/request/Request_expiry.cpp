/*
 * Works out when a request lapses by adding the period held in the settings to the loan's due
 * date.
 */
#include "main/desks/request/Request_expiry.h"

#include "main/desks/common/Period_dates.h"

#include "Settings_store.h"

#include "platform/vb/string_functions.h"

namespace sheld {

QDateTime Request_expiry_date(const QDateTime& date_due)
{
    return Date_after_period(date_due, vb::Trim(Read_setup_value(QStringLiteral("request valid for"), true)));
}

} // namespace sheld
