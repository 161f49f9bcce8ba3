/*
 * Works out how many books a subscriber may borrow or request and whether the subscription still
 * runs, handing back message boxes instead of showing them. The two limit functions pick a rule by
 * number from the settings and return a Limit: a value, plus a verdict when the sum falls below
 * zero. Limit_refusal then weighs a held count against such a Limit. Get_borrowing_limit and
 * Subscription_is_current both move rsSubscriber, so a caller cannot count on its earlier
 * position.
 */
#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "Schema_names.h"
#include "Settings_store.h"
#include "main/circulation/Subscriber_lookup.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

namespace {

// A rule setting's text taken as a number.
double Setting_number(const QString& key)
{
    // Val reads the number at the front of the text; text without one gives 0, which matches no
    // rule.
    return vb::Val(Read_setup_value(key, true));
}

// "The subscriber has exceded his/her <kind> limit by  2 books." (the amount in sign-place text).
ui::Verdict Limit_exceeded(const QString& kind, std::int32_t excess)
{
    return {QStringLiteral("The subscriber has exceded his/her ") + kind + QStringLiteral(" limit ") +
                QStringLiteral("by ") + vb::Str(qint64(excess)) +
                (excess == 1 ? QStringLiteral(" book.") : QStringLiteral(" books.")),
            ui::vbOKOnly | ui::vbCritical, QStringLiteral("Subscriber Details")};
}

}  // namespace

Limit Get_borrowing_limit(const QString& subscriber_id, std::int16_t requests_held)
{
    if (!Seek_subscriber(subscriber_id))
        return {0, ui::Verdict{QStringLiteral("Unable to determine limit. Subscriber not found"),
                               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Borrowing Limit")}};
    const double rule = Setting_number(QStringLiteral("borrowing limit as to"));
    // A rule number outside 1 to 4 leaves 0 without a verdict, and Limit_refusal then refuses even
    // the first loan.
    std::int32_t limit = 0;
    if (rule == 1)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed borrowing limit")));
    else if (rule == 2)
        limit = vb::CInt(rsSubscriber[schema::subscribers::BORROWING_LIMIT].Value());
    else if (rule == 3)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed borrowing limit"))) - requests_held;
    else if (rule == 4)
        limit = vb::CInt(rsSubscriber[schema::subscribers::BORROWING_LIMIT].Value()) - requests_held;
    // Under rule 3, a fixed limit of 5 with 7 requests held gives -2: the value becomes 0 and the
    // verdict reports an excess of 2.
    if (limit < 0)
        return {0, Limit_exceeded(QStringLiteral("borrowing"), -limit)};
    return {vb::CInt(double(limit)), std::nullopt};
}

Limit Get_request_limit(const QString&, std::int16_t loans_held)
{
    const double rule = Setting_number(QStringLiteral("request limit as to"));
    std::int32_t limit = 0;
    if (rule == 1)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed requisition limit")));
    else if (rule == 2)
        limit = vb::CInt(Setting_number(QStringLiteral("fixed requisition limit"))) - loans_held;
    // The value keeps a negative limit here: a fixed limit of 3 less 5 loans gives -2, together
    // with the verdict.
    Limit result{vb::CInt(double(limit)), std::nullopt};
    if (limit < 0)
        result.verdict = Limit_exceeded(QStringLiteral("requisition"), -limit);
    return result;
}

ui::Verdicts Limit_refusal(std::int16_t held, const Limit& limit, const ui::Verdict& refusal)
{
    // Strictly below: with a limit of 3, two held pass and three are refused.
    if (held < limit.value)
        return {};
    ui::Verdicts verdicts;
    if (limit.verdict)
        verdicts.append(*limit.verdict);
    verdicts.append(refusal);
    return verdicts;
}

ui::Ruling<bool> Subscription_is_current(const QString& subscriber_id)
{
    QString refusal;
    if (!Seek_subscriber(subscriber_id)) {
        refusal = QStringLiteral("Unable to determine whether the subscription has expired or not.");
    } else {
        // A subscription without an expiry date never compares as expired.
        const QVariant expiry = rsSubscriber[schema::subscribers::EXPIRY_DATE].Value();
        // Date is today without a time of day, so a subscription that expires today is still
        // current.
        if (!expiry.isNull() && expiry.toDateTime() < vb::Date())
            refusal = QStringLiteral("This subscription has expired");
    }
    if (refusal.isEmpty())
        return {true, std::nullopt};
    return {false, ui::Verdict{refusal, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Subscription Expiry")}};
}

}  // namespace sheld
