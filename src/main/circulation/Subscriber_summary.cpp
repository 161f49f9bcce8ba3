/*
 * Builds the text block that sums up one subscriber, with any limit reports beside it. The name
 * and expiry date come from the row that Seek_subscriber finds; the counts follow, and they feed
 * the limit functions, since requests can reduce the borrowing limit and loans the request limit.
 * What is left to borrow or request is the limit less the count already held.
 */
#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Tab_string.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Subscriber_lookup.h"

#include "platform/vb/format.h"

#include <QStringList>

namespace sheld {

namespace {

QString Plain(std::int32_t number) { return QString::number(number); }

}  // namespace

Subscriber_summary Build_subscriber_summary(const QString& subscriber_id)
{
    // An unknown subscriber gives an empty summary: no text and no verdicts.
    if (!Seek_subscriber(subscriber_id))
        return {};
    const QString name = rsSubscriber[schema::subscribers::SUBSCRIBER_TITLE].Value().toString() + QLatin1Char(' ') +
                         rsSubscriber[schema::subscribers::INITIALS].Value().toString() + QLatin1Char(' ') +
                         rsSubscriber[schema::subscribers::SURNAME].Value().toString();
    const QString expiry = vb::Format(rsSubscriber[schema::subscribers::EXPIRY_DATE].Value(), strDate_format);

    // In this order: each count is read before the next query replaces it, and the limits seek the subscriber.
    const std::int16_t loans = Count_books_borrowed(subscriber_id);
    const std::int16_t overdue = Count_overdue_loans(subscriber_id);
    const std::int16_t requests = Count_books_requested(subscriber_id);
    const std::int16_t expired = Count_expired_requests(subscriber_id);
    const Limit borrowing_limit = Get_borrowing_limit(subscriber_id, requests);
    const Limit request_limit = Get_request_limit(subscriber_id, loans);

    Subscriber_summary summary;
    // The borrowing report comes before the requisition report; the text is built whether or not
    // there are any.
    for (const Limit& limit : {borrowing_limit, request_limit})
        if (limit.verdict)
            summary.verdicts.append(*limit.verdict);
    // The remainders can go below zero: under rule 3, a fixed limit of 5 with 2 requests gives a
    // limit of 3, so 4 loans show -1 for Can Borrow.
    summary.text = QStringList{
        QStringLiteral("Name") + Tab_string(2) + name,
        QStringLiteral("Expires") + Tab_string(2) + expiry,
        QStringLiteral("Borrowed") + Tab_string(2) + Plain(loans) + QStringLiteral(" (#") + QLatin1Char(' ') +
            Plain(overdue) + QStringLiteral(" )"),
        QStringLiteral("Can Borrow") + Tab_string(1) + Plain(borrowing_limit.value - loans),
        QStringLiteral("Requested") + Tab_string(1) + Plain(requests) + QStringLiteral(" (# ") + QLatin1Char(' ') +
            Plain(expired) + QStringLiteral(" )"),
        QStringLiteral("Can Request") + Tab_string(1) + Plain(request_limit.value - requests),
    }
        .join(strNew_line);
    return summary;
}

}  // namespace sheld
