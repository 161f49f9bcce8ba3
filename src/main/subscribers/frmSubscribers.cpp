/*
 * Shows the subscriber register one record at a time and switches the form between browsing and
 * entry. The record shown is the current one of the shared recordset rsSubscriber: a browse button
 * or Goto command moves it through Move_and_display, and Show_current_record then fills the boxes
 * and sets the commands. The constructor builds menu and controls before it connects them, and the
 * first activation chooses the index and shows the first record. Set_subscriber_browse_mode swaps
 * the two sets of controls, after which the hidden or shown state of cmdHelp tells the help
 * methods which mode is on.
 */
#include "main/subscribers/frmSubscribers.h"

#include "Access_rights_constants.h"
#include "Help.h"
#include "Login_context.h"
#include "Schema_names.h"
#include "main/Digits_only_box.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/browsing/Record_browser_menu.h"
#include "main/browsing/Record_form_controls.h"
#include "main/browsing/Link_label.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/font_scaled_twips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/trap_without_transaction.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

using namespace schema::subscribers;

// Widths in twips of the boxes for typing title and initials; Build_controls turns them into
// pixels.
constexpr int TITLE_WIDTH_TWIPS = 555;
constexpr int INITIALS_WIDTH_TWIPS = 495;

// Two controls sharing one place of the form, of which each mode shows one.
QHBoxLayout* Shared_place(std::initializer_list<QWidget*> controls)
{
    auto* place = new QHBoxLayout;
    place->setContentsMargins(0, 0, 0, 0);
    // The order given is the order in the layout, which the stretch index in Build_controls counts
    // on. A hidden control takes no room, so the one shown gets the whole place.
    for (QWidget* control : controls)
        place->addWidget(control);
    return place;
}

// Whether the loans or the requests table holds a row of the subscriber, in any letter case of the ID.
bool Subscriber_holds_row(dao::Recordset& loans_or_requests, const QString& subscriber_id)
{
    // Seek searches by the current index, so the index is set first. The one constant serves both
    // tables, so the requests table needs an index of the same name. The table is left on this
    // index, at wherever the search ended.
    loans_or_requests.SetIndex(schema::books_borrowed::SUBSCRIBER_ID_INDEX);
    loans_or_requests.Seek(QStringLiteral("="), subscriber_id);
    return !loans_or_requests.NoMatch();
}

}  // namespace

// The dialog is held by reference and must outlive the form. The boxes are made before the body
// runs, so Build_controls can pick them up, and cmdClose has no value until Build_controls has
// run, so SetCancelButton comes last.
frmSubscribers::frmSubscribers(ui::CommonDialog& commonDialog, QWidget* parent)
    : ui::Form(QStringLiteral("frmSubscribers"), parent), commonDialog_(commonDialog), boxes_(this)
{
    setWindowTitle(QStringLiteral("Subscriptions"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    Build_menu();
    Build_controls();
    Connect_handlers();
    SetCancelButton(cmdClose);
}

void frmSubscribers::Build_menu()
{
    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));
    mnuTask = ui::New_menu(menuBar, QStringLiteral("mnuTask"), QStringLiteral("&Task"));
    mnuNew = ui::New_menu_item(mnuTask, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuEdit = ui::New_menu_item(mnuTask, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    mnuDeregister = ui::New_menu_item(mnuTask, QStringLiteral("mnuDeregister"), QStringLiteral("&Deregister"));
    mnuTask->addSeparator();
    // The members mnuGoto_first to mnuClose are references into browse_items_, so they are usable
    // only from this assignment on.
    browse_items_ = Add_browse_items(mnuTask, QStringLiteral("mnuLocate"));
    // The shortcuts stay set; they act only while the menu is enabled, in browse mode.
    Set_goto_shortcuts(browse_items_, true);
    addActions({mnuGoto_first, mnuGoto_last});
}

void frmSubscribers::Build_controls()
{
    // The form's own pointers name the same widgets that boxes_ made, not second ones: what
    // boxes_.Show writes is what the form shows and what the user edits.
    txtSubscriberID = boxes_.txtSubscriberID;
    TxtEnterSubscriberID = ui::New_control<QLineEdit>(this, QStringLiteral("TxtEnterSubscriberID"));
    TxtEnterSubscriberID->setMaxLength(8);
    txtNational_ID = boxes_.txtNational_ID;
    txtName = boxes_.txtName;
    txtEnterTitle = ui::New_control<QLineEdit>(this, QStringLiteral("txtEnterTitle"));
    txtEnterTitle->setMaxLength(4);
    txtEnterInitials = ui::New_control<QLineEdit>(this, QStringLiteral("txtEnterInitials"));
    txtEnterInitials->setMaxLength(TYPED_INITIALS_LENGTH);
    txtEnterSurname = ui::New_control<QLineEdit>(this, QStringLiteral("txtEnterSurname"));
    txtEnterSurname->setMaxLength(15);
    txtRegistered_On = boxes_.txtRegistered_On;
    SSCmdToday = ui::New_button(this, QStringLiteral("SSCmdToday"), QStringLiteral("Today"));
    // The form opens in browse mode; Set_subscriber_browse_mode enables the button for entry.
    SSCmdToday->setEnabled(false);
    txtExpires = boxes_.txtExpires;
    txtRemark = boxes_.txtRemark;
    txtBorrowing_fee = boxes_.txtBorrowing_fee;
    txtBorrowing_limit = boxes_.txtBorrowing_limit;
    txtLoan_duration = boxes_.txtLoan_duration;
    txtHome_address = boxes_.txtHome_address;
    txtContact_address = boxes_.txtContact_address;
    txtHome_phone = boxes_.txtHome_phone;
    txtContact_phone = boxes_.txtContact_phone;
    lblBooks_borrowed = new Link_label(QStringLiteral("Books borrowed ..."), this);
    lblBooks_borrowed->setObjectName(QStringLiteral("lblBooks_borrowed"));
    lblBooks_requested = new Link_label(QStringLiteral("Books requested..."), this);
    lblBooks_requested->setObjectName(QStringLiteral("lblBooks_requested"));
    cmdPrevious = Bold_button(this, QStringLiteral("cmdPrevious"), QStringLiteral("<< &Previous"));
    cmdSave = Bold_button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdNext = Bold_button(this, QStringLiteral("cmdNext"), QStringLiteral("&Next >>"));
    cmdHelp = Bold_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = Bold_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    cmdCancel = Bold_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    // The same seven controls as entry_controls in Set_subscriber_browse_mode; a control added to
    // one list belongs in the other too, or it would show from the start or never be switched.
    for (QWidget* entry_control : std::initializer_list<QWidget*>{TxtEnterSubscriberID, txtEnterTitle, txtEnterInitials,
                                                                  txtEnterSurname, cmdSave, cmdHelp, cmdCancel})
        entry_control->hide();

    // Tab goes through the entry in the order of the form's rows.
    QWidget* previous = TxtEnterSubscriberID;
    // Each call places one control straight after the one before it, so the pairs have to be
    // linked in sequence.
    for (QWidget* next : std::initializer_list<QWidget*>{
             txtNational_ID, txtEnterTitle, txtEnterInitials, txtEnterSurname, txtRegistered_On, SSCmdToday, txtExpires,
             txtRemark, txtBorrowing_fee, txtBorrowing_limit, txtLoan_duration, txtHome_address, txtContact_address,
             txtHome_phone, txtContact_phone, cmdSave, cmdHelp, cmdCancel}) {
        setTabOrder(previous, next);
        previous = next;
    }

    auto* record = new QGridLayout;
    int row = 0;
    // Label and place must land in the same grid row, so row is advanced only in the second call,
    // after both have used it.
    const auto add_row = [&](const QString& caption, QLayout* place) {
        record->addWidget(new QLabel(caption, this), row, 0);
        record->addLayout(place, row++, 1);
    };
    add_row(QStringLiteral("Subscriber ID"), Shared_place({txtSubscriberID, TxtEnterSubscriberID}));
    add_row(QStringLiteral("National ID"), Shared_place({txtNational_ID}));
    // The entry's title and initials take their measures in the form's font; the surname takes the rest of the
    // place of the name shown while browsing.
    txtEnterTitle->setFixedWidth(ui::Pixels_across(this, TITLE_WIDTH_TWIPS));
    txtEnterInitials->setFixedWidth(ui::Pixels_across(this, INITIALS_WIDTH_TWIPS));
    QHBoxLayout* name_place = Shared_place({txtName, txtEnterTitle, txtEnterInitials, txtEnterSurname});
    // Index 3 is txtEnterSurname, the fourth control in the list above; adding a control before it
    // means changing this number.
    name_place->setStretch(3, 1);
    add_row(QStringLiteral("Name"), name_place);
    add_row(QStringLiteral("Registred On"), Shared_place({txtRegistered_On, SSCmdToday}));
    add_row(QStringLiteral("Expires"), Shared_place({txtExpires}));
    add_row(QStringLiteral("Remark"), Shared_place({txtRemark}));
    add_row(QStringLiteral("Borrowinng Fee"), Shared_place({txtBorrowing_fee}));
    add_row(QStringLiteral("Borrowing Limit"), Shared_place({txtBorrowing_limit}));
    add_row(QStringLiteral("Loan Duration"), Shared_place({txtLoan_duration}));

    auto* buttons = new QHBoxLayout;
    // Each browse button shares its place with an entry button, so the row keeps its left, middle
    // and right positions in both modes.
    buttons->addLayout(Shared_place({cmdPrevious, cmdSave}));
    buttons->addStretch();
    buttons->addLayout(Shared_place({cmdNext, cmdHelp}));
    buttons->addStretch();
    buttons->addLayout(Shared_place({cmdClose, cmdCancel}));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(record);
    layout->addLayout(boxes_.Addresses_layout(this));
    layout->addWidget(lblBooks_borrowed);
    layout->addWidget(lblBooks_requested);
    layout->addLayout(buttons);
    resize(460, 520);
}

// Reads the pointers that Build_menu and Build_controls set, so it has to run after both.
void frmSubscribers::Connect_handlers()
{
    connect(cmdNext, &QPushButton::clicked, this, &frmSubscribers::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmSubscribers::cmdPrevious_Click);
    connect(mnuGoto_first, &QAction::triggered, this, &frmSubscribers::mnuGoto_first_Click);
    connect(mnuGoto_last, &QAction::triggered, this, &frmSubscribers::mnuGoto_last_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSubscribers::CmdClose_Click);
    connect(mnuClose, &QAction::triggered, this, &frmSubscribers::mnuClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSubscribers::cmdHelp_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmSubscribers::mnuHelp_Click);
    connect(mnuNew, &QAction::triggered, this, &frmSubscribers::mnuNew_Click);
    connect(mnuEdit, &QAction::triggered, this, &frmSubscribers::mnuEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSubscribers::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSubscribers::cmdCancel_Click);
    connect(SSCmdToday, &QPushButton::clicked, this, &frmSubscribers::SSCmdToday_Click);
    connect(mnuSort, &QAction::triggered, this, &frmSubscribers::mnuSort_Click);
    connect(mnuLocate, &QAction::triggered, this, &frmSubscribers::mnuLocate_Click);
    connect(mnuReport, &QAction::triggered, this, &frmSubscribers::mnuReport_Click);
    connect(mnuDeregister, &QAction::triggered, this, &frmSubscribers::mnuDeregister_Click);
    // Click is a member that takes a callable, not a signal: assigning to it again would replace
    // the handler instead of adding one.
    lblBooks_borrowed->Click = [this] { lblBooks_borrowed_Click(); };
    lblBooks_requested->Click = [this] { lblBooks_requested_Click(); };
    // Their key filter judges each typed key; nothing but digits comes in by any other way.
    for (QLineEdit* box : {txtBorrowing_fee, txtBorrowing_limit}) {
        box->installEventFilter(this);
        Take_digits_only(box);
    }
}

bool frmSubscribers::FirstActivation()
{
    // A set-up cancelled at the error box is tried again at the next activation.
    return ui::TrapWithoutTransaction([this] {
        // The index decides which record MoveFirst reaches. Its name is kept in the shared
        // strCurrent_index, which Find_subscriber_after_list uses to go back to the user's order
        // after a search by ID.
        rsSubscriber.SetIndex(SUBSCRIBER_ID_INDEX);
        strCurrent_index = rsSubscriber.Index();
        // New depends on the access right alone and is set only here among the methods below, so
        // that an empty register can still receive its first subscriber.
        mnuNew->setEnabled(blnAccess_rights[RIGHT_EDIT_SUBSCRIBER_RECORDS]);
        // The return leaves only the trapped step, so an empty register still counts as a finished
        // set-up.
        if (!Holds_records(rsSubscriber)) {
            Show_empty_register();
            return;
        }
        rsSubscriber.MoveFirst();
        Display_subscriber_record();
    });
}

// Shows the notice at once, inside whatever trap the caller has open; Move_and_display calls
// Show_current_record directly to hold the notice back.
void frmSubscribers::Display_subscriber_record()
{
    if (!Show_current_record())
        Show_empty_register_notice();
}

bool frmSubscribers::Show_current_record()
{
    // Checked at each display, not just at the start, since the register can become empty while
    // the form is open.
    if (!Holds_records(rsSubscriber)) {
        Set_empty_register_commands();
        Clear_subscriber_boxes();
        txtSubscriberID->setFocus();
        return false;
    }
    Enable_subscriber_commands();
    boxes_.Show(rsSubscriber);
    // Taken from the box that Show has just filled, so this has to follow it. The two searches run
    // on the loans and requests tables and leave rsSubscriber where it is.
    const QString subscriber_id = txtSubscriberID->text();
    lblBooks_borrowed->setEnabled(Subscriber_holds_row(rsBooks_borrowed, subscriber_id));
    lblBooks_requested->setEnabled(Subscriber_holds_row(rsBooks_requested, subscriber_id));
    // Comes after Enable_subscriber_commands, which passes both buttons on to be enabled without
    // regard to the record's position.
    Enable_browse_buttons(this, rsSubscriber);
    return true;
}

void frmSubscribers::Enable_subscriber_commands()
{
    mnuDeregister->setEnabled(blnAccess_rights[RIGHT_DEREGISTER_SUBSCRIBER]);
    mnuEdit->setEnabled(blnAccess_rights[RIGHT_EDIT_SUBSCRIBER_RECORDS]);
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, true);
}

// Used by the first activation. Unlike Show_current_record, it leaves the boxes as they are.
void frmSubscribers::Show_empty_register()
{
    Show_empty_register_notice();
    Set_empty_register_commands();
}

void frmSubscribers::Show_empty_register_notice()
{
    ui::MsgBox(QStringLiteral("There are no subscribers currently registered on this system."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Subscriber details"));
}

// Leaves mnuNew alone, as registering a subscriber needs no current record.
void frmSubscribers::Set_empty_register_commands()
{
    mnuDeregister->setEnabled(false);
    mnuEdit->setEnabled(false);
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, false);
    lblBooks_borrowed->setEnabled(false);
    lblBooks_requested->setEnabled(false);
}

void frmSubscribers::Clear_subscriber_boxes()
{
    Clear_text_boxes(this);
}

void frmSubscribers::Set_subscriber_browse_mode(const QString& mode)
{
    // Only the word ENABLE, in any letter case, means browsing; any other text, an empty one
    // included, switches to entry.
    const bool browsing = mode.toUpper() == QLatin1String("ENABLE");
    // Browse boxes have no limit, so that a long date format or a money amount fits.
    txtRegistered_On->setMaxLength(browsing ? 32767 : 10);
    // 32767 is QLineEdit's own default limit. Lowering a limit also cuts the text already in the
    // box: a date shown in 15 characters keeps its first 10. What entry is to start from must
    // therefore be set after the switch.
    txtExpires->setMaxLength(browsing ? 32767 : 10);
    // Five digits allow a typed fee of up to 99999.
    txtBorrowing_fee->setMaxLength(browsing ? 32767 : 5);
    // The links are turned off for entry but not on again for browsing: Show_current_record does
    // that, as it knows whether the subscriber has rows.
    if (!browsing) {
        lblBooks_borrowed->setEnabled(false);
        lblBooks_requested->setEnabled(false);
    }
    const std::initializer_list<QWidget*> browse_controls{cmdPrevious, cmdNext,  lblBooks_requested, lblBooks_borrowed,
                                                          cmdClose,    txtName,  txtSubscriberID};
    const std::initializer_list<QWidget*> entry_controls{cmdSave,       txtEnterTitle,   txtEnterInitials,
                                                         txtEnterSurname, TxtEnterSubscriberID, cmdHelp, cmdCancel};
    // The controls of the mode left go first: both sets shown at once would need a wider form, which would stay so.
    for (QWidget* control : browsing ? entry_controls : browse_controls)
        control->hide();
    for (QWidget* control : browsing ? browse_controls : entry_controls)
        control->show();
    mnuTask->menuAction()->setEnabled(browsing);
    // The Goto handlers test the menu itself, so its state matters as well as that of its title in
    // the menu bar.
    mnuTask->setEnabled(browsing);
    SSCmdToday->setEnabled(!browsing);
    // These boxes stay in view in both modes and only change between locked and open. The ID and
    // the name are absent because entry has separate boxes for them.
    for (QLineEdit* box : {txtRegistered_On, txtNational_ID, txtExpires, txtRemark, txtBorrowing_fee,
                           txtBorrowing_limit, txtLoan_duration, txtHome_phone, txtContact_phone})
        box->setReadOnly(browsing);
    txtHome_address->setReadOnly(browsing);
    txtContact_address->setReadOnly(browsing);
}

// The step is a plain function pointer, so a lambda given here cannot capture anything and gets
// the table as its argument. It returns true to have the record shown, and may count on the table
// holding at least one.
void frmSubscribers::Move_and_display(bool (*step)(dao::Recordset&))
{
    // Carries the finding out of the trapped step, so that the notice can wait until the trap has
    // ended.
    bool empty = false;
    ui::Trap([step, this, &empty] {
        empty = !Holds_records(rsSubscriber);
        // On an empty register the step is not run, as a move needs a record. A step that returns
        // false leaves the flag false, so neither a display nor a notice follows.
        if (empty)
            Set_empty_register_commands();
        else if (step(rsSubscriber))
            empty = !Show_current_record();
    });
    if (empty)
        Show_empty_register_notice();
}

void frmSubscribers::cmdNext_Click()
{
    Move_and_display([](dao::Recordset& table) {
        // With one record there is nowhere to go: nothing at all is done.
        if (!table.HasAtLeast(2))
            return false;
        // Moving on from the last record leaves no current one, so MoveLast returns to it. On the
        // third of three records, Next reaches Eof, beeps, goes back to the third and shows it
        // afresh.
        table.MoveNext();
        if (table.Eof()) {
            ui::Beep();
            table.MoveLast();
        }
        return true;
    });
}

void frmSubscribers::cmdPrevious_Click()
{
    // Silent at the first record, where Next beeps at the last.
    Move_and_display([](dao::Recordset& table) {
        // Moving back from the first record reaches Bof, where no record is current, so MoveFirst
        // restores it. There is no count check as in Next: a single record is simply read and
        // shown again.
        table.MovePrevious();
        if (table.Bof())
            table.MoveFirst();
        return true;
    });
}

void frmSubscribers::mnuGoto_first_Click()
{
    // The action belongs to the form as well as to the menu, so its shortcut can arrive while the
    // menu is disabled. Without this test a move during entry would write another record's values
    // over what is being typed.
    if (mnuTask->isEnabled())
        Move_and_display([](dao::Recordset& table) {
            table.MoveFirst();
            return true;
        });
}

void frmSubscribers::mnuGoto_last_Click()
{
    // The same guard as for the first record, for the same reason.
    if (mnuTask->isEnabled())
        Move_and_display([](dao::Recordset& table) {
            table.MoveLast();
            return true;
        });
}

void frmSubscribers::CmdClose_Click()
{
    Unload();
}

void frmSubscribers::mnuClose_Click()
{
    // Goes through the button so that both ways of closing share one handler; click does nothing
    // while the button is disabled.
    cmdClose->click();
}

long frmSubscribers::HelpContext() const
{
    // save_tag_ keeps its value after an entry ends, so the mode is tested first: after a
    // registration it may still be NEW while the browsing topic is due. isHidden looks at the
    // button's own state, so the answer holds even when the form itself is not on screen.
    if (!cmdHelp->isHidden())
        return save_tag_ == QLatin1String("NEW") ? HELP_SUBSCRIBER_REGISTRATION : HELP_SUBSCRIBER_EDITING;
    return HELP_SUBSCRIBER_BROWSING;
}

void frmSubscribers::cmdHelp_Click()
{
    // The button shows only during entry, so there is no browsing case; any tag but NEW gives the
    // editing topic.
    Show_help(save_tag_ == QLatin1String("NEW") ? HELP_SUBSCRIBER_REGISTRATION : HELP_SUBSCRIBER_EDITING);
}

void frmSubscribers::mnuHelp_Click()
{
    // During entry the choice between the two entry topics is left to the button's handler.
    if (!cmdHelp->isHidden())
        cmdHelp->click();
    else
        Show_help(HELP_SUBSCRIBER_BROWSING);
}

}  // namespace sheld
