// The subscriber record form's commands on the record shown: Sort, Locate, Report, the lists of the subscriber's
// loans and requests, and termination.
#include "main/subscribers/frmSubscribers.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Bookmark_return.h"
#include "main/browsing/Record_browser_commands.h"
#include "main/browsing/Record_browser_indexes.h"
#include "main/deregistration/Deregistration.h"
#include "main/deregistration/frmDeregister_book_or_subscriber.h"
#include "main/loans_list/Open_loans_or_requests_list.h"
#include "main/subscribers/Subscriber_reports.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/trap_without_transaction.h"

#include <QLineEdit>

namespace sheld {

using namespace schema::subscribers;

void frmSubscribers::mnuSort_Click()
{
    if (Sort_record_browser(this, rsSubscriber, SUBSCRIBERS_BROWSER))
        ui::TrapWithoutTransaction([this] { Display_subscriber_record(); });
}

void frmSubscribers::mnuLocate_Click()
{
    if (Locate_in_record_browser(this, rsSubscriber, SUBSCRIBERS_BROWSER))
        ui::TrapWithoutTransaction([this] { Display_subscriber_record(); });
}

void frmSubscribers::mnuReport_Click()
{
    if (Report_on_record(this, commonDialog_, rsSubscriber, Subscriber_report_text))
        ui::TrapWithoutTransaction([this] { Display_subscriber_record(); });
}

void frmSubscribers::lblBooks_borrowed_Click()
{
    const QString subscriber_id = txtSubscriberID->text();
    if (Show_books_borrowed(this, subscriber_id, txtName->text()))
        Find_subscriber_after_list(subscriber_id);
}

void frmSubscribers::lblBooks_requested_Click()
{
    const QString subscriber_id = txtSubscriberID->text();
    if (Show_books_requested(this, subscriber_id))
        Find_subscriber_after_list(subscriber_id);
}

// The list may have ended the subscriber's last loan or request, and another station may have terminated the
// subscription meanwhile: the subscriber is found again by ID and shown, in the user's order.
void frmSubscribers::Find_subscriber_after_list(const QString& subscriber_id)
{
    ui::TrapWithoutTransaction([&] {
        rsSubscriber.SetIndex(SUBSCRIBER_ID_INDEX);
        rsSubscriber.Seek(QStringLiteral("="), subscriber_id);
        if (rsSubscriber.NoMatch()) {
            ui::ShowVerdict(Record_not_located_notice());
            if (rsSubscriber.HasAtLeast(1))
                rsSubscriber.MoveFirst();
        }
        if (rsSubscriber.HasAtLeast(1)) {
            strSaved_bookmark = rsSubscriber.Bookmark();
            rsSubscriber.SetIndex(strCurrent_index);
            rsSubscriber.SetBookmark(strSaved_bookmark);
        } else {
            rsSubscriber.SetIndex(strCurrent_index);
        }
        Display_subscriber_record();
    });
}

void frmSubscribers::mnuDeregister_Click()
{
    std::optional<ui::Verdict> refusal;
    if (!ui::TrapWithoutTransaction([&] {
            if (!rsSubscriber.HasAtLeast(1))
                refusal = ui::Verdict{QStringLiteral("There are currently no subscribers registered on this system."),
                                      ui::vbOKOnly | ui::vbCritical, QStringLiteral("Terminate Subscriptions")};
            else
                refusal = Subscription_termination_refusal(rsSubscriber[SUBSCRIBER_ID].Value().toString());
        }))
        return;
    if (refusal) {
        ui::ShowVerdict(*refusal);
        return;
    }
    // The dialog checks the loans and requests again as it writes.
    Open_deregistration_dialog(this, TERMINATE_SUBSCRIPTION, txtSubscriberID->text());
    ui::TrapWithoutTransaction([this] { Display_subscriber_record(); });
}

}  // namespace sheld
