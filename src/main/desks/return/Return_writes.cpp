/*
 * Logs a return and then removes its loan. The order must stay so, because the log row is read
 * from the loan row, which is no longer there to read once deleted.
 */
#include "main/desks/return/Return_writes.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Main_log_rows.h"
#include "main/desks/common/Book_number_seek.h"

#include "Log_types.h"

namespace sheld {

bool Record_return(std::int32_t book_number, std::int32_t fine)
{
    if (!Seek_book_number(rsBooks_borrowed, book_number))
        return false;
    // The fine arrives in hundredths, so 250 is logged as 2.50.
    Add_main_log_row(LOG_RETURN, rsBooks_borrowed[schema::books_borrowed::SUBSCRIBER_ID].Value().toString(),
                     rsBooks_borrowed[schema::books_borrowed::BOOK_NUMBER].Value().toInt(), Cents_to_currency(fine),
                     rsBooks_borrowed[schema::books_borrowed::DATE_DUE].Value().toDateTime());
    rsBooks_borrowed.Delete();
    return true;
}

} // namespace sheld
