#include "main/desks/borrow/Loan_fee.h"

#include "Schema_names.h"
#include "Settings_store.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Subscriber_lookup.h"

#include "platform/ui/message_box.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

std::int32_t Calculate_fee(const QString& subscriber_id)
{
    if (!Seek_subscriber(subscriber_id)) {
        ui::MsgBox(QStringLiteral("Subscriber not registered"), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Borrow"));
        return 0;
    }
    const auto subscriber_fee = [] { return std::int32_t(rsSubscriber[schema::subscribers::BORROWING_FEE].Value().toInt()); };
    const auto book_fee = [] { return std::int32_t(rsBooks[schema::books::BORROWING_FEE].Value().toInt()); };
    const double rule = vb::Val(Read_setup_value(QStringLiteral("books charged as to"), true));
    if (rule == 1)
        return std::int32_t(vb::Val(Read_setup_value(QStringLiteral("fixed book charge"), true)));
    if (rule == 2)
        return subscriber_fee();
    if (rule == 3)
        return book_fee();
    if (rule == 4)
        return book_fee() + subscriber_fee();
    return 0;
}

}  // namespace sheld
