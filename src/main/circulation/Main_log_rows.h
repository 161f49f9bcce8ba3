// The one writer of Main log rows, the lasting record of every loan, return and request and their changes.
//
// It only adds the row. A row and the loan or request change it records must stand or fall together: each
// writer makes both inside one trapped step, which is one transaction over the main and transactions databases,
// so a failure between them undoes both and a Retry writes each once.
#pragma once

#include "platform/vb/currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace sheld {

// Adds one row through rsMain_log, dated now with the time of day. `type` is one of the LOG_* codes of the Main
// log; subscriber_id and book_number are copied from the loan or request row concerned (read back from the
// table after an add); amount is the fee, fine or days moved, 0 otherwise; extra_date is the due or expiry date
// as the row holds it, or none for a removed loan or cancelled request.
void Add_main_log_row(std::int16_t type, const QString& subscriber_id, std::int32_t book_number,
                      vb::Currency amount, const std::optional<QDateTime>& extra_date);

}  // namespace sheld
