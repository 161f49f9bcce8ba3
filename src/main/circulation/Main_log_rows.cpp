#include "main/circulation/Main_log_rows.h"

#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"

namespace sheld {

void Add_main_log_row(std::int16_t type, const QString& subscriber_id, std::int32_t book_number,
                      vb::Currency amount, const std::optional<QDateTime>& extra_date)
{
    rsMain_log.AddNew();
    rsMain_log[QStringLiteral("Date")].SetValue(vb::Now());
    rsMain_log[QStringLiteral("Subscriber Id")].SetValue(subscriber_id);
    rsMain_log[QStringLiteral("Type")].SetValue(int(type));
    rsMain_log[QStringLiteral("Book number")].SetValue(book_number);
    rsMain_log[QStringLiteral("Amount")].SetValue(QVariant::fromValue(amount));
    rsMain_log[QStringLiteral("Extra date")].SetValue(extra_date ? QVariant(*extra_date) : QVariant());
    rsMain_log.Update();
}

}  // namespace sheld
