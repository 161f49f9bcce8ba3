#include "main/desks/return/Return_fine.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/desks/common/Book_number_seek.h"

#include "Settings_store.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

#include <algorithm>

namespace sheld {

std::int32_t Calculate_fine(std::int32_t book_number)
{
    if (!Seek_book_number(rsBooks_borrowed, book_number))
        return 0;
    // Only the day of the due date counts, whatever time of day the row may carry.
    const QDateTime date_due = rsBooks_borrowed[schema::books_borrowed::DATE_DUE].Value().toDateTime();
    const QDateTime day_due = vb::DateSerial(vb::Year(date_due), vb::Month(date_due), vb::Day(date_due));
    const qint64 days_late = std::max<qint64>(0, vb::DateDiff(QStringLiteral("d"), day_due, vb::Date()));
    const double fine_per_day = vb::Val(Read_setup_value(QStringLiteral("fine per day"), true));
    // CLng raises the runtime's overflow error rather than wrapping a fine that no 32-bit amount can hold.
    return vb::CLng(static_cast<double>(days_late) * fine_per_day);
}

} // namespace sheld
