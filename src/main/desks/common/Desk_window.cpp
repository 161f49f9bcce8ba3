#include "main/desks/common/Desk_window.h"

#include "Book_number_range.h"
#include "Help.h"
#include "main/Validation_routines.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/desks/common/Subscriber_details.h"

#include "platform/ui/controls.h"
#include "platform/ui/font_scaled_twips.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/number_conversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

// Thrown out of the commit step when its re-check refuses, so that the step's transaction is rolled back;
// not a std::exception, so the error trap lets it through without its error box.
struct Commit_refused {
    Desk_refusal refusal;
};

bool Is_enter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

Desk_window::Desk_window(const QString& name, const QString& caption, long help_context, QWidget* parent)
    : ui::Form(name, parent), help_context_(help_context)
{
    setWindowTitle(caption);
    SetHelpContext(help_context);

    txtSubscriberID = ui::New_control<QLineEdit>(this, QStringLiteral("txtSubscriberID"));
    txtSubscriberID->setMaxLength(8);
    SSCmdDetails = ui::New_control<QToolButton>(this, QStringLiteral("SSCmdDetails"));
    SSCmdDetails->setText(QStringLiteral("..."));
    SSCmdDetails->setToolTip(QStringLiteral("Details"));
    txtDetails = ui::New_control<QPlainTextEdit>(this, QStringLiteral("txtDetails"));
    txtDetails->setTabChangesFocus(true);
    ui::Set_interface_tab_stops(txtDetails);
    // The summary puts its values after two tab stops: room for a long date there, so that no line wraps.
    const int long_date = txtDetails->fontMetrics().horizontalAdvance(QStringLiteral("Wednesday 30 September 2027"));
    txtDetails->setMinimumWidth(int(2 * txtDetails->tabStopDistance()) + long_date + 4 * txtDetails->frameWidth() +
                                2 * int(txtDetails->document()->documentMargin()));
    txtBooks = ui::New_control<QLineEdit>(this, QStringLiteral("txtBooks"));
    txtTitle = ui::New_control<QLineEdit>(this, QStringLiteral("txtTitle"));
    txtAuthor = ui::New_control<QLineEdit>(this, QStringLiteral("txtAuthor"));
    cmdNew = ui::New_button(this, QStringLiteral("cmdNew"), QStringLiteral("New"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));

    boxes_ = new QGridLayout;
    boxes_->addWidget(new QLabel(QStringLiteral("Subscriber ID"), this), 0, 0);
    boxes_->addWidget(txtSubscriberID, 0, 1);
    boxes_->addWidget(new QLabel(QStringLiteral("Details"), this), 1, 0, Qt::AlignTop);
    boxes_->addWidget(txtDetails, 1, 1);
    boxes_->addWidget(SSCmdDetails, 1, 2, Qt::AlignTop);
    Add_box_row(QStringLiteral("Books"), txtBooks);
    Add_box_row(QStringLiteral("Title"), txtTitle);
    Add_box_row(QStringLiteral("Author"), txtAuthor);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes_);
    layout->addLayout(buttons);

    SetCancelButton(cmdClose);
    SetHelpButton(cmdHelp);
    txtSubscriberID->installEventFilter(this);
    txtBooks->installEventFilter(this);
    connect(SSCmdDetails, &QToolButton::clicked, this, &Desk_window::SSCmdDetails_Click);
    connect(cmdNew, &QPushButton::clicked, this, &Desk_window::cmdNew_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &Desk_window::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &Desk_window::CmdClose_Click);
    connect(txtSubscriberID, &QLineEdit::textChanged, this, &Desk_window::Subscriber_id_changed);
}

void Desk_window::Add_box_row(const QString& label, QWidget* box)
{
    const int row = boxes_->rowCount();
    boxes_->addWidget(new QLabel(label, this), row, 0);
    boxes_->addWidget(box, row, 1);
    // Tab follows the rows down, then the buttons: a desk's own boxes, made after the buttons, come before them.
    if (last_box_ != nullptr)
        setTabOrder(last_box_, box);
    last_box_ = box;
}

bool Desk_window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == txtSubscriberID) {
        Subscriber_id_left(QApplication::focusWidget());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtSubscriberID && Is_enter(key)) {
        txtSubscriberId_Enter();
        return true;
    }
    if (watched == txtBooks) {
        if (Is_enter(key)) {
            txtBooks_Enter();
            return true;
        }
        // Any key that types something drops the pending book; the key itself still reaches the box.
        if (item_pending_ && !key->text().isEmpty())
            Drop_pending_item();
    }
    return false;
}

// No control of the window takes F2, so it reaches the window from whichever control has the focus, whatever
// the shift keys held with it.
void Desk_window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        Show_task_switch_menu();
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void Desk_window::txtSubscriberId_Enter()
{
    SSCmdDetails_Click();
}

void Desk_window::SSCmdDetails_Click()
{
    subscriber_shown_ = Show_subscriber();
}

bool Desk_window::Show_subscriber()
{
    txtDetails->clear();
    ui::TrapWithoutTransaction([this] { Show_subscriber_details(this, windowTitle()); });
    return !txtDetails->toPlainText().isEmpty();
}

// The Details box shows only the subscriber whose ID is in the box, and a pending book was checked for that
// subscriber: another ID must get neither unchecked.
void Desk_window::Subscriber_id_changed()
{
    if (item_pending_)
        Drop_pending_item();
    subscriber_shown_ = false;
    txtDetails->clear();
}

// Moving on to another box of this window checks the ID; a button, or another window, does not.
void Desk_window::Subscriber_id_left(QWidget* new_focus)
{
    if (new_focus == nullptr || new_focus->window() != this || qobject_cast<QAbstractButton*>(new_focus) != nullptr)
        return;
    Validate_subscriber_id(txtSubscriberID);
}

void Desk_window::txtBooks_Enter()
{
    if (item_pending_) {
        Commit_pending_item();
        return;
    }
    // An ID typed without Enter: the subscriber is shown first, as Enter there would, and an ID that shows no
    // one holds no book.
    if (!subscriber_shown_) {
        subscriber_shown_ = Show_subscriber();
        if (!subscriber_shown_)
            return;
    }
    bool held = false;
    if (ui::TrapWithoutTransaction([&] { held = Hold_item(); }))
        item_pending_ = held;
}

void Desk_window::Commit_pending_item()
{
    Confirmation confirmation = Confirmation::Proceed;
    if (!ui::TrapWithoutTransaction([&] { confirmation = Confirm_item(); }))
        return;
    if (confirmation == Confirmation::Keep_pending)
        return;
    if (confirmation == Confirmation::Drop) {
        Drop_pending_item();
        txtBooks->clear();
        return;
    }

    bool written = false;
    try {
        written = ui::TrapWriting([this] {
            if (std::optional<Desk_refusal> refusal = Commit_item())
                throw Commit_refused{*refusal};
        });
    } catch (const Commit_refused& refused) {
        Item_refused(refused.refusal);
        return;
    }
    // Cancel at the error box: the book stays pending, as it stood.
    if (!written)
        return;
    item_pending_ = false;
    txtTitle->clear();
    txtAuthor->clear();
    txtBooks->clear();
    txtBooks->setFocus();
    ui::TrapWithoutTransaction([this] { Item_committed(); });
}

void Desk_window::Item_refused(const Desk_refusal& refusal)
{
    ui::ShowVerdicts(refusal.verdicts);
    txtBooks->setFocus();
    if (refusal.keep_pending)
        return;
    Drop_pending_item();
    txtBooks->clear();
}

bool Desk_window::Check_book_number()
{
    return Validate_whole_number(txtBooks, BOOK_NUMBER_MIN, BOOK_NUMBER_MAX, QStringLiteral("book number"));
}

std::int32_t Desk_window::Book_number() const
{
    return Book_number_of(txtBooks->text());
}

std::int32_t Desk_window::Book_number_of(const QString& checked_text)
{
    return vb::CLng(vb::Val(checked_text));
}

void Desk_window::Drop_pending_item()
{
    item_pending_ = false;
    Release_item();
    txtTitle->clear();
    txtAuthor->clear();
}

void Desk_window::cmdNew_Click()
{
    item_pending_ = false;
    subscriber_shown_ = false;
    Clear_desk();
    txtSubscriberID->clear();
    txtDetails->clear();
    txtBooks->clear();
    txtTitle->clear();
    txtAuthor->clear();
    txtSubscriberID->setFocus();
}

void Desk_window::CmdClose_Click()
{
    cmdNew_Click();
    hide();
}

void Desk_window::cmdHelp_Click()
{
    Show_help(help_context_);
}

// The close box does what Close does: the desk is emptied and hidden, never unloaded before the program ends.
void Desk_window::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != ui::vbFormControlMenu)
        return;
    cancel = 1;
    CmdClose_Click();
}

// New of the menu empties this desk.
void Desk_window::Show_task_switch_menu()
{
    task_switch_menu_.Show(true);
}

}  // namespace sheld
