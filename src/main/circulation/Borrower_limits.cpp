#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "Schema_names.h"
#include "Settings_store.h"
#include "main/circulation/Subscriber_lookup.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

namespace {

// A rule setting's text taken as a number.
double Setting_number(const QString& key)
{
    return vb::Val(Read_setup_value(key, true));
}

// "The subscriber has exceded his/her <kind> limit by  2 books." (the amount in sign-place text).
void Report_limit_exceeded(const QString& kind, std::int32_t excess)
{
    ui::MsgBox(QStringLiteral("The subscriber has exceded his/her ") + kind + QStringLiteral(" limit ") +
                   QStringLiteral("by ") + vb::Str(qint64(excess)) +
                   (excess == 1 ? QStringLiteral(" book.") : QStringLiteral(" books.")),
               ui::vbOKOnly | ui::vbCritical, QStringLiteral("Subscriber Details"));
}

}  // namespace

std::int16_t Get_borrowing_limit(const QString& subscriber_id, std::int16_t requests_held)
{
    if (!Seek_subscriber(subscriber_id)) {
        ui::MsgBox(QStringLiteral("Unable to determine limit. Subscriber not found"), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Borrowing Limit"));
        return 0;
    }
    const double rule = Setting_number(QStringLiteral("borrowing limit as to"));
    std::int32_t limit = 0;
    if (rule == 1)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed borrowing limit")));
    else if (rule == 2)
        limit = vb::CInt(rsSubscriber[schema::subscribers::BORROWING_LIMIT].Value());
    else if (rule == 3)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed borrowing limit"))) - requests_held;
    else if (rule == 4)
        limit = vb::CInt(rsSubscriber[schema::subscribers::BORROWING_LIMIT].Value()) - requests_held;
    if (limit < 0) {
        Report_limit_exceeded(QStringLiteral("borrowing"), -limit);
        return 0;
    }
    return vb::CInt(double(limit));
}

std::int16_t Get_request_limit(const QString&, std::int16_t loans_held)
{
    const double rule = Setting_number(QStringLiteral("request limit as to"));
    std::int32_t limit = 0;
    if (rule == 1)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed requisition limit")));
    else if (rule == 2)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed requisition limit"))) - loans_held;
    if (limit < 0)
        Report_limit_exceeded(QStringLiteral("requisition"), -limit);
    return vb::CInt(double(limit));
}

bool Subscription_is_current(const QString& subscriber_id)
{
    QString refusal;
    if (!Seek_subscriber(subscriber_id)) {
        refusal = QStringLiteral("Unable to determine whether the subscription has expired or not.");
    } else {
        // A subscription without an expiry date never compares as expired.
        const QVariant expiry = rsSubscriber[schema::subscribers::EXPIRY_DATE].Value();
        if (!expiry.isNull() && expiry.toDateTime() < vb::Date())
            refusal = QStringLiteral("This subscription has expired");
    }
    if (refusal.isEmpty())
        return true;
    ui::MsgBox(refusal, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Subscription Expiry"));
    return false;
}

}  // namespace sheld
