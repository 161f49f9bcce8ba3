/*
 * Writes a confirmed request as a row among the requests and a row in the Main log. The loan is
 * sought first, because its due date sets the expiry and a book without a loan gets neither row.
 */
#include "main/desks/request/Request_writes.h"

#include "Schema_names.h"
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
    // Worked out before AddNew, so that an error in reading the setting comes before a new row is
    // begun.
    const QDateTime expiry = Request_expiry_date(rsBooks_borrowed[schema::books_borrowed::DATE_DUE].Value().toDateTime());
    rsBooks_requested.AddNew();
    rsBooks_requested[schema::books_requested::DATE_REQUESTED].SetValue(vb::Date());
    rsBooks_requested[schema::books_requested::EXPIRY_DATE].SetValue(expiry);
    rsBooks_requested[schema::books_requested::BOOK_NUMBER].SetValue(book_number);
    rsBooks_requested[schema::books_requested::SUBSCRIBER_ID].SetValue(subscriber_id);
    rsBooks_requested.Update();
    // After Update the recordset does not stand on the added row; the bookmark moves it there, so
    // that the log copies what was really saved.
    rsBooks_requested.SetBookmark(rsBooks_requested.LastModified());
    Add_main_log_row(LOG_REQUEST, rsBooks_requested[schema::books_requested::SUBSCRIBER_ID].Value().toString(),
                     rsBooks_requested[schema::books_requested::BOOK_NUMBER].Value().toInt(), {},
                     rsBooks_requested[schema::books_requested::EXPIRY_DATE].Value().toDateTime());
    return true;
}

} // namespace sheld
