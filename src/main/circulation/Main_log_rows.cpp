/*
 * Appends one row to the Main log through the shared rsMain_log, filling the fields between AddNew
 * and Update so that the row is stored whole. Errors from the recordset go straight to the caller.
 */
#include "main/circulation/Main_log_rows.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"

namespace sheld {

void Add_main_log_row(std::int16_t type, const QString& subscriber_id, std::int32_t book_number,
                      vb::Currency amount, const std::optional<QDateTime>& extra_date)
{
    rsMain_log.AddNew();
    rsMain_log[schema::main_log::DATE].SetValue(vb::Now());
    rsMain_log[schema::main_log::SUBSCRIBER_ID].SetValue(subscriber_id);
    rsMain_log[schema::main_log::TYPE].SetValue(int(type));
    rsMain_log[schema::main_log::BOOK_NUMBER].SetValue(book_number);
    rsMain_log[schema::main_log::AMOUNT].SetValue(QVariant::fromValue(amount));
    // An empty QVariant stands for a row without an extra date.
    rsMain_log[schema::main_log::EXTRA_DATE].SetValue(extra_date ? QVariant(*extra_date) : QVariant());
    rsMain_log.Update();
}

}  // namespace sheld
