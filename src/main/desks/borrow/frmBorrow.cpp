/*
 * Lends books at the desk by filling in the steps that Desk_window calls. The first Enter runs
 * Hold_item, which checks the book and adds its fee to the total; the second runs Confirm_item and
 * then Commit_item. Release_item takes the fee off again when a pending book is dropped. lngFee
 * carries the pending book's fee between these steps.
 */
#include "main/desks/borrow/frmBorrow.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/desks/borrow/Borrowed_book_check.h"
#include "main/desks/borrow/Loan_commit.h"
#include "main/desks/borrow/Loan_due_date.h"
#include "main/desks/borrow/Loan_fee.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QLineEdit>

namespace sheld {

namespace {

const QString CAPTION = QStringLiteral("Borrow");

}  // namespace

frmBorrow::frmBorrow(QWidget* parent) : Desk_window(QStringLiteral("frmBorrow"), CAPTION, HELP_BORROW_DESK, parent)
{
    txtTotal_cost = ui::New_control<QLineEdit>(this, QStringLiteral("txtTotal_cost"));
    Add_box_row(QStringLiteral("Total Cost"), txtTotal_cost);
}

QString frmBorrow::Subscriber_id() const
{
    return txtSubscriberID->text();
}

bool frmBorrow::Hold_item()
{
    // Must pass first, since the later checks convert the box's text to a number.
    if (!Check_book_number())
        return false;
    // The first failure ends the chain, before the total has been touched.
    if (!Check_borrowed_book() || !Check_borrowing_limit() ||
        !ui::ShowRuling(Subscription_is_current(Subscriber_id())))
        return false;
    // Puts rsBooks on this book after the checks, for the title and author below and for
    // Calculate_fee, which does no book seek.
    Seek_book_number(rsBooks, Book_number());
    txtTitle->setText(rsBooks[schema::books::BOOK_TITLE].Value().toString());
    txtAuthor->setText(rsBooks[schema::books::BOOK_AUTHOR].Value().toString());
    lngFee = ui::ShowRuling(Calculate_fee(Subscriber_id()));
    // A total of 300 and a fee of 150 make 450; Release_item would bring it back to 300.
    lngTotal_cost += lngFee;
    Show_total();
    return true;
}

// The second Enter asks what the first asked, with its boxes, before the write step checks again in silence.
frmBorrow::Confirmation frmBorrow::Confirm_item()
{
    // A reached limit leaves the book and its fee in place, while a failed book check or a No to
    // the due-today question drops both.
    if (!Check_borrowing_limit())
        return Confirmation::Keep_pending;
    if (!Check_borrowed_book())
        return Confirmation::Drop;
    return Confirmation::Proceed;
}

std::optional<Desk_refusal> frmBorrow::Commit_item()
{
    // Charges the fee fixed at the first Enter, so the loan is logged with the amount already in
    // the total.
    const Loan_commit commit = Commit_loan(Subscriber_id(), Book_number(), txtBooks->text(), lngFee);
    // Assigned afresh on each run, so a retry of the write step overwrites the earlier result.
    request_fulfilled_ = commit.request_fulfilled;
    return commit.refusal;
}

void frmBorrow::Item_committed()
{
    if (request_fulfilled_)
        ui::MsgBox(QStringLiteral("Request processed."), ui::vbOKOnly | ui::vbInformation, CAPTION);
}

void frmBorrow::Release_item()
{
    // lngFee is not reset here, so this must run once per held book; Desk_window calls it only
    // while a book is pending.
    lngTotal_cost -= lngFee;
    Show_total();
}

void frmBorrow::Clear_desk()
{
    lngFee = 0;
    lngTotal_cost = 0;
    // Left blank, where Show_total would print a zero amount.
    txtTotal_cost->clear();
}

bool frmBorrow::Check_borrowed_book()
{
    const QString refusal = Borrowed_book_refusal(Book_number(), txtBooks->text(), Subscriber_id());
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbOKOnly, CAPTION);
        txtBooks->setFocus();
        return false;
    }
    // The due date is looked at only once the book itself may be lent.
    return Due_date_accepted();
}

bool frmBorrow::Check_borrowing_limit()
{
    const ui::Verdicts refusal = Borrowing_limit_refusal(Subscriber_id());
    ui::ShowVerdicts(refusal);
    return refusal.isEmpty();
}

// A loan due back the day it is made is lent only when the user says so.
bool frmBorrow::Due_date_accepted()
{
    const Loan_due_date due = Calculate_due_date(Subscriber_id(), Book_number());
    // Notices inform the user but do not refuse the loan.
    for (const QString& notice : due.notices)
        ui::MsgBox(notice, ui::vbOKOnly | ui::vbExclamation, CAPTION);
    if (due.date != vb::Date())
        return true;
    return ui::MsgBox(QStringLiteral("If loaned out this book will be due today. ") + QStringLiteral("Proceed with loan anyway?"),
                      ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Loan")) == ui::vbYes;
}

void frmBorrow::Show_total()
{
    // Hundredths become currency first: 1250 is shown as 12.50.
    txtTotal_cost->setText(vb::Format(QVariant::fromValue(Cents_to_currency(lngTotal_cost)),
                                      QStringLiteral("$ # ### ### ##0.00")));
}

frmBorrow& Borrow_desk(QWidget* owner)
{
    return ui::Single_window<frmBorrow>(owner);
}

}  // namespace sheld
