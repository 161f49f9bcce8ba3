/*
 * Prices a loan in whole hundredths from the setup rule, the subscriber's row and the book's row.
 * It seeks the subscriber itself but reads rsBooks wherever it stands, so the caller must seek the
 * book first.
 */
#include "main/desks/borrow/Loan_fee.h"

#include "Schema_names.h"
#include "Settings_store.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Subscriber_lookup.h"

#include "platform/vb/number_conversion.h"

namespace sheld {

Loan_fee Calculate_fee(const QString& subscriber_id)
{
    // Comes before the rule is read, so an unknown subscriber gets the box even under a fixed
    // charge.
    if (!Seek_subscriber(subscriber_id))
        return {0, ui::Verdict{QStringLiteral("Subscriber not registered"), ui::vbOKOnly | ui::vbExclamation,
                               QStringLiteral("Borrow")}};
    const auto subscriber_fee = [] {
        return std::int32_t(rsSubscriber[schema::subscribers::BORROWING_FEE].Value().toInt());
    };
    const auto book_fee = [] { return std::int32_t(rsBooks[schema::books::BORROWING_FEE].Value().toInt()); };
    const double rule = vb::Val(Read_setup_value(QStringLiteral("books charged as to"), true));
    if (rule == 1)
        return {std::int32_t(vb::Val(Read_setup_value(QStringLiteral("fixed book charge"), true))), std::nullopt};
    if (rule == 2)
        return {subscriber_fee(), std::nullopt};
    if (rule == 3)
        return {book_fee(), std::nullopt};
    // A book fee of 150 and a subscriber fee of 50 give 200.
    if (rule == 4)
        return {book_fee() + subscriber_fee(), std::nullopt};
    return {0, std::nullopt};
}

}  // namespace sheld
