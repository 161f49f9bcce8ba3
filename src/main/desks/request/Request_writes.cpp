#include "main/desks/request/Request_writes.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Main_log_rows.h"
#include "main/desks/common/Book_number_seek.h"
#include "main/desks/request/Request_expiry.h"

#include "Log_types.h"

#include "platform/vb/date_functions.h"

namespace sheld {

bool Record_request(std::int32_t book_number, const QString& subscriber_id)
{
    if (!Seek_book_number(rsBooks_borrowed, book_number))
        return false;
    const QDateTime expiry = Request_expiry_date(rsBooks_borrowed[QStringLiteral("Date due")].Value().toDateTime());
    rsBooks_requested.AddNew();
    rsBooks_requested[QStringLiteral("Date requested")].SetValue(vb::Date());
    rsBooks_requested[QStringLiteral("Expiry date")].SetValue(expiry);
    rsBooks_requested[QStringLiteral("Book number")].SetValue(book_number);
    rsBooks_requested[QStringLiteral("Subscriber id")].SetValue(subscriber_id);
    rsBooks_requested.Update();
    rsBooks_requested.SetBookmark(rsBooks_requested.LastModified());
    Add_main_log_row(LOG_REQUEST, rsBooks_requested[QStringLiteral("Subscriber ID")].Value().toString(),
                     rsBooks_requested[QStringLiteral("Book number")].Value().toInt(), {},
                     rsBooks_requested[QStringLiteral("Expiry date")].Value().toDateTime());
    return true;
}

} // namespace sheld
