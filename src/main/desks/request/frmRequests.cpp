/*
 * Fills in the request desk's steps for Desk_window. Hold_item checks a request and shows the
 * book, Confirm_item checks the limit again while boxes may still be shown, and Commit_item passes
 * on to the silent re-check and write. The checks themselves live in functions without a window,
 * which the desk and the commit step share.
 */
#include "main/desks/request/frmRequests.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/desks/common/Book_number_seek.h"
#include "main/desks/request/Request_commit.h"
#include "main/desks/request/Request_limit_check.h"
#include "main/desks/request/Requested_book_check.h"

#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"

#include <QLineEdit>

namespace sheld {

frmRequests::frmRequests(QWidget* parent)
    : Desk_window(QStringLiteral("frmRequests"), QStringLiteral("Requests"), HELP_REQUEST_DESK, parent)
{
}

// The first check to fail ends the step, and title and author are filled in after the last one, so
// a refused book does not appear on the desk.
bool frmRequests::Hold_item()
{
    if (!Check_book_number())
        return false;
    if (!Check_requested_book())
        return false;
    if (!Check_request_limit(txtSubscriberID->text()))
        return false;
    if (!ui::ShowRuling(Subscription_is_current(txtSubscriberID->text())))
        return false;
    // Sought again so that rsBooks stands on this book whatever the checks in between have read.
    // The result is not tested, since the book's registration was checked above.
    Seek_book_number(rsBooks, Book_number());
    txtTitle->setText(rsBooks[schema::books::BOOK_TITLE].Value().toString());
    txtAuthor->setText(rsBooks[schema::books::BOOK_AUTHOR].Value().toString());
    return true;
}

bool frmRequests::Check_requested_book()
{
    const QString refusal = Requested_book_refusal(Book_number(), txtSubscriberID->text());
    if (refusal.isEmpty())
        return true;
    ui::MsgBox(refusal, ui::vbOKOnly, QStringLiteral("Book number"));
    txtBooks->setFocus();
    return false;
}

bool frmRequests::Check_request_limit(const QString& subscriber_id)
{
    // An empty list means that the subscriber may hold one more request.
    const ui::Verdicts refusal = Request_limit_refusal(subscriber_id);
    ui::ShowVerdicts(refusal);
    return refusal.isEmpty();
}

// The limit is checked again with its boxes before the write (and once more, in silence, inside the write step);
// a limit reached leaves the request pending.
Desk_window::Confirmation frmRequests::Confirm_item()
{
    return Check_request_limit(txtSubscriberID->text()) ? Confirmation::Proceed : Confirmation::Keep_pending;
}

// Number and ID are read from the boxes again here, so Commit_request checks what they hold now,
// not what the first Enter saw.
std::optional<Desk_refusal> frmRequests::Commit_item()
{
    return Commit_request(Book_number(), txtSubscriberID->text());
}

frmRequests& Request_desk(QWidget* owner)
{
    return ui::Single_window<frmRequests>(owner);
}

} // namespace sheld
