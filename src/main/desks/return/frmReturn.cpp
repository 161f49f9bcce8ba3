/*
 * Fills in the return desk's steps for Desk_window and keeps the running fine of a visit.
 * Hold_item checks a book and adds its fine to the total at once, Commit_item writes the return
 * with that same fine, and Release_item takes it off again. lngFine links these steps, so it must
 * not change while a book is pending.
 */
#include "main/desks/return/frmReturn.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/desks/return/Requests_note.h"
#include "main/desks/return/Return_commit.h"
#include "main/desks/return/Return_fine.h"
#include "main/desks/return/Returned_book_check.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QLineEdit>

namespace sheld {

frmReturn::frmReturn(QWidget* parent)
    : Desk_window(QStringLiteral("frmReturn"), QStringLiteral("Return"), HELP_RETURN_DESK, parent)
{
    txtTotal_fine = ui::New_control<QLineEdit>(this, QStringLiteral("txtTotal_fine"));
    txtRequests = ui::New_control<QLineEdit>(this, QStringLiteral("txtRequests"));
    Add_box_row(QStringLiteral("Total Fine"), txtTotal_fine);
    Add_box_row(QStringLiteral("Requests"), txtRequests);
}

bool frmReturn::Hold_item()
{
    // The ID is checked before the book, because Check_returned_book compares it with the loan's
    // borrower.
    if (!Validate_subscriber_id(txtSubscriberID))
        return false;
    if (!Check_book_number())
        return false;
    if (!Check_returned_book())
        return false;
    // The check has left rsBooks on the book.
    txtTitle->setText(rsBooks[schema::books::BOOK_TITLE].Value().toString());
    txtAuthor->setText(rsBooks[schema::books::BOOK_AUTHOR].Value().toString());
    lngFine = Calculate_fine(Book_number());
    // Added while the book is still pending: with 150 in the total and a fine of 50 the desk shows
    // 2.00, and giving the book up brings back 1.50.
    lngTotal_fine += lngFine;
    Show_total_fine();
    return true;
}

bool frmReturn::Check_returned_book()
{
    const QString refusal = Returned_book_refusal(Book_number(), txtSubscriberID->text());
    if (refusal.isEmpty())
        return true;
    // The title carries the number as typed, whereas Commit_return builds its title from the
    // parsed number.
    ui::MsgBox(refusal, ui::vbOKOnly | ui::vbExclamation, Returned_book_refusal_title(txtBooks->text()));
    txtBooks->setFocus();
    return false;
}

std::optional<Desk_refusal> frmReturn::Commit_item()
{
    returned_book_ = txtBooks->text();
    // Hands over the fine worked out at the first Enter, so the amount logged is the one the user
    // saw in the total, even if the day or the setting has changed since.
    return Commit_return(Book_number(), txtSubscriberID->text(), lngFine);
}

void frmReturn::Item_committed()
{
    Note_requested_book();
}

// A refused re-check is followed by the desk's own word that the return failed; the book box keeps its number.
void frmReturn::Item_refused(const Desk_refusal& refusal)
{
    ui::ShowVerdicts(refusal.verdicts);
    // A vanished loan already brings its own request to try again, so the general word follows the
    // other refusals alone. constLast needs a list that is not empty, and both refusals of
    // Commit_return carry one verdict.
    if (refusal.verdicts.constLast().prompt != RETURN_LOAN_GONE)
        ui::MsgBox(QStringLiteral("Unable to process transaction. Retry"), ui::vbOKOnly, QStringLiteral("Error"));
    txtBooks->setFocus();
    Drop_pending_item();
}

void frmReturn::Note_requested_book()
{
    // Added to what the box holds, so the numbers gather over a visit until Clear_desk empties it.
    if (Book_has_request(Book_number_of(returned_book_)))
        txtRequests->setText(Requests_with_book(txtRequests->text(), returned_book_));
}

void frmReturn::Release_item()
{
    Cancel_pending_return();
}

// The pending book's fine comes off the visit's total; the desks' protocol empties its title and author.
void frmReturn::Cancel_pending_return()
{
    // Takes off exactly what Hold_item added. lngFine keeps its value afterwards, so this must run
    // once at most for a held book, or the total would lose the fine twice.
    lngTotal_fine -= lngFine;
    Show_total_fine();
}

// The sums are reset together with the boxes; otherwise the next visit would start from the last
// one's total. The fine box is left empty, not at a zero amount.
void frmReturn::Clear_desk()
{
    lngFine = 0;
    lngTotal_fine = 0;
    txtTotal_fine->clear();
    txtRequests->clear();
}

void frmReturn::Show_total_fine()
{
    // Sums are kept in whole hundredths, which add and subtract exactly, and become currency just
    // for display.
    const vb::Currency curTotal_fine = Cents_to_currency(lngTotal_fine);
    txtTotal_fine->setText(vb::Format(QVariant::fromValue(curTotal_fine), QStringLiteral("$ # ### ### ##0.00")));
}

frmReturn& Return_desk(QWidget* owner)
{
    return ui::Single_window<frmReturn>(owner);
}

} // namespace sheld
