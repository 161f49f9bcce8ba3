#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Tab_string.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/circulation/Subscriber_lookup.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box.h"
#include "platform/vb/format.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace sheld {

namespace {

QString Plain(std::int32_t number) { return QString::number(number); }

// Text widgets of either kind: editors carry plainText, line edits and labels text.
void Set_box_text(QWidget* box, const QString& text)
{
    if (box->metaObject()->indexOfProperty("plainText") >= 0)
        box->setProperty("plainText", text);
    else
        box->setProperty("text", text);
}

}  // namespace

Subscriber_summary Build_subscriber_summary(const QString& subscriber_id)
{
    ui::Hourglass hourglass;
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
    for (const Limit& limit : {borrowing_limit, request_limit})
        if (limit.verdict)
            summary.verdicts.append(*limit.verdict);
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

void Show_subscriber_details(QWidget* desk, const QString& title)
{
    auto* txtSubscriberID = desk->findChild<QLineEdit*>(QStringLiteral("txtSubscriberID"));
    auto* txtDetails = desk->findChild<QWidget*>(QStringLiteral("txtDetails"));
    auto* txtBooks = desk->findChild<QWidget*>(QStringLiteral("txtBooks"));
    Q_ASSERT(txtSubscriberID && txtDetails && txtBooks);

    if (!Validate_subscriber_id(txtSubscriberID))
        return;
    const Subscriber_summary summary = Build_subscriber_summary(txtSubscriberID->text());
    ui::ShowVerdicts(summary.verdicts);
    if (summary.text.isEmpty()) {
        ui::MsgBox(QStringLiteral("Invalid subscriber Id code."), ui::vbOKOnly | ui::vbExclamation, title);
        txtSubscriberID->setFocus();
        return;
    }
    Set_box_text(txtDetails, summary.text);
    txtBooks->setFocus();
}

}  // namespace sheld
