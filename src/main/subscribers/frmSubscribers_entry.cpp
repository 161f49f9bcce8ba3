// The subscriber record form's entry mode: registration and editing, Save with its checks in their order, Cancel,
// the today button and the filters of the fee and limit boxes.
#include "main/subscribers/frmSubscribers.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Multi_line_text.h"
#include "main/Validation_routines.h"
#include "main/browsing/Bookmark_return.h"
#include "main/browsing/Record_display_formats.h"
#include "main/subscribers/Digit_key_filter.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace sheld {

namespace {

using namespace schema::subscribers;

const QString NEW_ENTRY = QStringLiteral("NEW");
const QString EDIT_ENTRY = QStringLiteral("EDIT");
const QString ENTRY_DATE_FORMAT = QStringLiteral("dd/mm/yyyy");

constexpr int FEE_LIMIT = 32767;
constexpr int BORROWING_LIMIT_LIMIT = 20;

}  // namespace

void frmSubscribers::mnuNew_Click()
{
    ui::TrapWithoutTransaction([this] {
        strEdit_bookmark = !rsSubscriber.HasAtLeast(1) ? QByteArray() : rsSubscriber.Bookmark();
        Set_subscriber_browse_mode(QStringLiteral("disable"));
        Clear_subscriber_boxes();
        txtEnterInitials->setMaxLength(TYPED_INITIALS_LENGTH);
        save_tag_ = NEW_ENTRY;
        TxtEnterSubscriberID->setReadOnly(false);
        TxtEnterSubscriberID->setFocus();
    });
}

void frmSubscribers::mnuEdit_Click()
{
    ui::TrapWithoutTransaction([this] {
        if (!rsSubscriber.HasAtLeast(1)) {
            ui::MsgBox(QStringLiteral("There are currently no records of registered subscribers on this system."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Subscriber Records Data"));
            return;
        }
        strEdit_bookmark = rsSubscriber.Bookmark();
        Set_subscriber_browse_mode(QStringLiteral("disable"));
        save_tag_ = EDIT_ENTRY;
        TxtEnterSubscriberID->setText(txtSubscriberID->text());
        TxtEnterSubscriberID->setReadOnly(true);
        txtEnterTitle->setFocus();
        txtRegistered_On->setText(vb::Format(rsSubscriber[REGISTERED_ON].Value(), ENTRY_DATE_FORMAT));
        txtExpires->setText(vb::Format(rsSubscriber[EXPIRY_DATE].Value(), ENTRY_DATE_FORMAT));
        txtEnterTitle->setText(Text_of(rsSubscriber[SUBSCRIBER_TITLE].Value()));
        // Initials stored by other means may be longer than the box takes when typed: it shows them whole, so
        // that an edit keeps them as they are unless the user changes them.
        const QString initials = Text_of(rsSubscriber[INITIALS].Value());
        txtEnterInitials->setMaxLength(int(std::max<qsizetype>(TYPED_INITIALS_LENGTH, initials.size())));
        txtEnterInitials->setText(initials);
        txtEnterSurname->setText(Text_of(rsSubscriber[SURNAME].Value()));
        txtBorrowing_fee->setText(Text_of(rsSubscriber[BORROWING_FEE].Value()));
        Take_subscriber_snapshot();
    });
}

void frmSubscribers::SSCmdToday_Click()
{
    txtRegistered_On->setText(vb::Format(vb::Date(), ENTRY_DATE_FORMAT));
}

QStringList frmSubscribers::Edit_mask_texts() const
{
    return {txtNational_ID->text(),   txtEnterSurname->text(),    txtEnterInitials->text(),
            txtEnterTitle->text(),    txtRegistered_On->text(),   txtExpires->text(),
            txtRemark->text(),        txtBorrowing_fee->text(),   txtBorrowing_limit->text(),
            txtLoan_duration->text(), Box_text(txtHome_address),  txtHome_phone->text(),
            Box_text(txtContact_address), txtContact_phone->text()};
}

void frmSubscribers::Take_subscriber_snapshot()
{
    snapshot_ = Edit_mask_texts();
}

bool frmSubscribers::Subscriber_id_is_free()
{
    const std::optional<ui::Verdict> refusal = Subscriber_id_refusal(TxtEnterSubscriberID->text());
    if (!refusal)
        return true;
    ui::ShowVerdict(*refusal);
    TxtEnterSubscriberID->setFocus();
    return false;
}

bool frmSubscribers::Dates_in_order()
{
    if (Get_text_box_date(txtRegistered_On) < Get_text_box_date(txtExpires))
        return true;
    ui::MsgBox(QStringLiteral("The expiry date must be after the registration date!"),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Date Occurance Error"));
    txtExpires->setFocus();
    return false;
}

// The checks stop at the first that fails, which has shown its message and put the focus on its box.
bool frmSubscribers::Entry_passes_checks()
{
    if (!Validate_subscriber_id(TxtEnterSubscriberID))
        return false;
    if (save_tag_ == NEW_ENTRY && !Subscriber_id_is_free())
        return false;
    if (!Validate_text(txtNational_ID, 20, QStringLiteral("the subscribers alternative ID"), 0) ||
        !Validate_text(txtEnterTitle, 4, QStringLiteral("the subscriber's title"), 1) ||
        !Validate_text(txtEnterInitials, 4, QStringLiteral("the subscriber's initials"), 1) ||
        !Validate_text(txtEnterSurname, 15, QStringLiteral("the subscriber's surname"), 1))
        return false;
    if (!Validate_date(txtExpires, QStringLiteral("expiry date")) ||
        !Validate_date(txtRegistered_On, QStringLiteral("date registered")) || !Dates_in_order())
        return false;
    if (!Validate_text(txtRemark, 30, QStringLiteral("the remark"), 0) ||
        !Validate_whole_number(txtBorrowing_fee, 0, FEE_LIMIT, QStringLiteral("borrowing fee")) ||
        !Validate_whole_number(txtBorrowing_limit, 0, BORROWING_LIMIT_LIMIT, QStringLiteral("borrowing limit")) ||
        !Validate_duration(txtLoan_duration))
        return false;
    if (!Validate_text(txtHome_address, 60, QStringLiteral("home address"), 1) ||
        !Validate_text(txtHome_phone, 12, QStringLiteral("home phone number"), 0) ||
        !Validate_text(txtContact_address, 60, QStringLiteral("contact address"), 0) ||
        !Validate_text(txtContact_phone, 12, QStringLiteral("contact phone number"), 0))
        return false;
    if (!Confirm_entered_duration(txtLoan_duration) ||
        !Confirm_entered_date(txtRegistered_On, QStringLiteral("date registered")) ||
        !Confirm_entered_date(txtExpires, QStringLiteral("expiry date")))
        return false;
    intMsg_answer = std::int16_t(ui::MsgBox(QStringLiteral("Save subscriptions details as they are"),
                                            ui::vbYesNo | ui::vbQuestion, QStringLiteral("Save")));
    return intMsg_answer == ui::vbYes;
}

Subscriber_entry frmSubscribers::Entry_values() const
{
    Subscriber_entry entry;
    entry.subscriber_id = TxtEnterSubscriberID->text();
    entry.national_id = txtNational_ID->text();
    entry.registered_on = Get_text_box_date(txtRegistered_On);
    entry.surname = txtEnterSurname->text();
    entry.initials = txtEnterInitials->text();
    entry.title = txtEnterTitle->text();
    entry.expiry_date = Get_text_box_date(txtExpires);
    entry.home_address = Box_text(txtHome_address);
    entry.home_phone = txtHome_phone->text();
    entry.contact_address = Box_text(txtContact_address);
    entry.contact_phone = txtContact_phone->text();
    entry.borrowing_limit = std::int16_t(vb::CInt(vb::Val(txtBorrowing_limit->text())));
    entry.borrowing_fee = std::int16_t(vb::CInt(vb::Val(txtBorrowing_fee->text())));
    entry.loan_period = Stored_loan_period(txtLoan_duration->text());
    entry.remark = txtRemark->text();
    return entry;
}

void frmSubscribers::cmdSave_Click()
{
    bool checked = false;
    if (!ui::TrapWithoutTransaction([&] { checked = Entry_passes_checks(); }) || !checked)
        return;

    // The ID is checked again in the write step, which holds the databases' write locks from the check to the
    // add, so that two stations never give out one ID; the record and its log row are one transaction.
    const Subscriber_entry entry = Entry_values();
    const QString edit_mask = Build_subscriber_edit_mask(snapshot_, Edit_mask_texts());
    Subscriber_store store;
    if (!ui::TrapWriting([&] {
            store = save_tag_ == NEW_ENTRY ? Add_subscriber_record(entry) : Update_subscriber_record(entry, edit_mask);
        }))
        return;  // Cancel at the error box: nothing stored, the entry stays as it is
    if (store.refusal) {
        ui::ShowVerdict(*store.refusal);
        TxtEnterSubscriberID->setFocus();
        return;
    }
    if (!store.found) {
        Abort_edit_of_vanished_record();
        return;
    }
    Show_stored_record(store.stored);
}

void frmSubscribers::Show_stored_record(const QByteArray& stored)
{
    ui::TrapWithoutTransaction([&] {
        Set_subscriber_browse_mode(QStringLiteral("enable"));
        rsSubscriber.SetIndex(strCurrent_index);
        Return_to_bookmark_or_first(rsSubscriber, stored);
        Display_subscriber_record();
    });
}

void frmSubscribers::Abort_edit_of_vanished_record()
{
    ui::MsgBox(QStringLiteral("System unable to locate subscription : ") + TxtEnterSubscriberID->text() +
                   QStringLiteral(". Aborting edit opration"),
               ui::vbOKOnly | ui::vbCritical, QStringLiteral("System Error"));
    cmdCancel->click();
    Unload();
}

void frmSubscribers::cmdCancel_Click()
{
    // A failed store has left nothing pending: the write step drops a pending add or edit as it fails.
    ui::TrapWithoutTransaction([this] {
        Set_subscriber_browse_mode(QStringLiteral("enable"));
        Clear_subscriber_boxes();
        rsSubscriber.SetIndex(strCurrent_index);
        if (!strEdit_bookmark.isEmpty()) {
            // The record may have been terminated at another station meanwhile: the first record is shown then.
            Return_to_bookmark_or_first(rsSubscriber, strEdit_bookmark);
            Display_subscriber_record();
        }
        txtSubscriberID->setFocus();
    });
}

bool frmSubscribers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (watched == txtBorrowing_fee || watched == txtBorrowing_limit)
            return Filter_number_key(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    }
    return ui::Form::eventFilter(watched, event);
}

// The fee and limit boxes take digits at the end of their text only, and Backspace removes the last one; other
// typed characters beep. Keys that type nothing (moves, Tab, Esc, Enter) pass on.
bool frmSubscribers::Filter_number_key(QLineEdit* box, QKeyEvent* key)
{
    if (box->isReadOnly())
        return false;
    QChar typed;
    if (key->key() == Qt::Key_Backspace)
        typed = QLatin1Char('\b');
    else if (!key->text().isEmpty() && key->text().front().isPrint())
        typed = key->text().front();
    else
        return false;
    if (typed == QLatin1Char('\b') && box->text().isEmpty())
        return false;
    const bool fee = box == txtBorrowing_fee;
    const Digit_key_outcome outcome =
        Filter_digit_key(box->text(), typed, fee ? FEE_LIMIT : BORROWING_LIMIT_LIMIT,
                         fee ? QStringLiteral("You cannot have a book fee greater than 32 767")
                             : QStringLiteral("You cannot have a borrowing limit greater than 20"));
    if (outcome.beep)
        ui::Beep();
    if (outcome.refusal)
        ui::ShowVerdict(*outcome.refusal);
    box->setText(outcome.text);
    box->end(false);
    return true;
}

}  // namespace sheld
