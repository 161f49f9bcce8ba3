/*
 * Builds the read-only window over the shared recordset rsTerminated_subscriptions and keeps its
 * boxes in step with that recordset's current row. The constructor only makes menu and controls;
 * the first data is read in FirstActivation, which picks the index and shows the first row. After
 * that each command moves or reorders the recordset and then calls
 * Display_terminated_subscription, which reads whatever row is current, so no row is held in the
 * form itself. Database work runs inside TrapWithoutTransaction, and an empty table ends in a
 * message with the record commands switched off.
 */
#include "main/subscribers/frmTerminated_subscriptions.h"

#include "Help.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Record_browser_commands.h"
#include "main/browsing/Record_browser_menu.h"
#include "main/browsing/Record_browser_indexes.h"
#include "main/browsing/Record_display_formats.h"
#include "main/browsing/Record_form_controls.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/subscribers/Subscriber_reports.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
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

namespace terminated = schema::terminated_subscriptions;

}  // namespace

// The order of the calls matters: Build_controls hands menuBar to the layout, so the menu must
// exist by then, and SetCancelButton needs the cmdClose that Build_controls creates.
frmTerminated_subscriptions::frmTerminated_subscriptions(ui::CommonDialog& commonDialog, QWidget* parent)
    : ui::Form(QStringLiteral("frmTerminated_subscriptions"), parent), commonDialog_(commonDialog), boxes_(this)
{
    setWindowTitle(QStringLiteral("Terminated Subscriptions"));
    SetHelpContext(HELP_TERMINATED_SUBSCRIPTIONS);
    Build_menu();
    Build_controls();
    SetCancelButton(cmdClose);
}

void frmTerminated_subscriptions::Build_menu()
{
    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));
    mnuTask = ui::New_menu(menuBar, QStringLiteral("mnuTask"), QStringLiteral("&Task"));
    // The mnu... members are references to the fields of browse_items_, so this one assignment
    // gives them all their actions. The connections below must follow it, since until then there
    // is no action to connect.
    browse_items_ = Add_browse_items(mnuTask, QStringLiteral("mnuLocate"));

    connect(mnuGoto_first, &QAction::triggered, this, &frmTerminated_subscriptions::mnuGoto_first_Click);
    connect(mnuGoto_last, &QAction::triggered, this, &frmTerminated_subscriptions::mnuGoto_last_Click);
    connect(mnuSort, &QAction::triggered, this, &frmTerminated_subscriptions::mnuSort_Click);
    connect(mnuLocate, &QAction::triggered, this, &frmTerminated_subscriptions::mnuLocate_Click);
    connect(mnuReport, &QAction::triggered, this, &frmTerminated_subscriptions::mnuReport_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmTerminated_subscriptions::mnuHelp_Click);
    connect(mnuClose, &QAction::triggered, this, &frmTerminated_subscriptions::mnuClose_Click);
}

void frmTerminated_subscriptions::Build_controls()
{
    // Most names here are second pointers to controls that boxes_ has already made. Only the three
    // termination boxes and the buttons are created in this method.
    txtSubscriberID = boxes_.txtSubscriberID;
    txtNational_ID = boxes_.txtNational_ID;
    txtRegistered_On = boxes_.txtRegistered_On;
    txtTerminated_On = Locked_box(this, QStringLiteral("txtTerminated_On"));
    txtReason = Locked_box(this, QStringLiteral("txtReason"));
    txtTermination_remark = Locked_box(this, QStringLiteral("txtTermination_remark"));
    txtName = boxes_.txtName;
    txtExpires = boxes_.txtExpires;
    txtBorrowing_fee = boxes_.txtBorrowing_fee;
    txtBorrowing_limit = boxes_.txtBorrowing_limit;
    txtLoan_duration = boxes_.txtLoan_duration;
    txtRemark = boxes_.txtRemark;
    txtHome_address = boxes_.txtHome_address;
    txtContact_address = boxes_.txtContact_address;
    txtHome_phone = boxes_.txtHome_phone;
    txtContact_phone = boxes_.txtContact_phone;
    cmdPrevious = Bold_button(this, QStringLiteral("cmdPrevious"), QStringLiteral("<< &Previous"));
    cmdNext = Bold_button(this, QStringLiteral("cmdNext"), QStringLiteral("&Next >>"));
    cmdClose = Bold_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));

    auto* record = new QGridLayout;
    int row = 0;
    // Caption and box share a row because row goes up only in the second call: the first pair
    // lands in row 0 and leaves row at 1 for the next. The order of the add_row calls is therefore
    // the order on screen.
    const auto add_row = [&](const QString& caption, QLineEdit* box) {
        record->addWidget(new QLabel(caption, this), row, 0);
        record->addWidget(box, row++, 1);
    };
    add_row(QStringLiteral("Subscriber ID"), txtSubscriberID);
    add_row(QStringLiteral("National ID"), txtNational_ID);
    add_row(QStringLiteral("Registred On"), txtRegistered_On);
    add_row(QStringLiteral("Terminated"), txtTerminated_On);
    add_row(QStringLiteral("Reason"), txtReason);
    add_row(QStringLiteral("Termination Remark"), txtTermination_remark);
    add_row(QStringLiteral("Name"), txtName);
    add_row(QStringLiteral("Expires"), txtExpires);
    add_row(QStringLiteral("Borrowinng Fee"), txtBorrowing_fee);
    add_row(QStringLiteral("Borrowing Limit"), txtBorrowing_limit);
    add_row(QStringLiteral("Loan Duration"), txtLoan_duration);
    add_row(QStringLiteral("Remark"), txtRemark);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrevious);
    buttons->addStretch();
    buttons->addWidget(cmdNext);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(record);
    layout->addLayout(boxes_.Addresses_layout(this));
    layout->addLayout(buttons);
    resize(460, 560);

    connect(cmdNext, &QPushButton::clicked, this, &frmTerminated_subscriptions::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmTerminated_subscriptions::cmdPrevious_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmTerminated_subscriptions::CmdClose_Click);
}

// The return inside the lambda leaves only the lambda, so the method answers true for an empty
// table and after an error as well.
bool frmTerminated_subscriptions::FirstActivation()
{
    // A set-up cancelled at the error box is not tried again: the window shows what it got so far.
    ui::TrapWithoutTransaction([this] {
        // The index is set before MoveFirst because it decides which row counts as the first.
        rsTerminated_subscriptions.SetIndex(terminated::SUBSCRIBER_ID_INDEX);
        strCurrent_index = rsTerminated_subscriptions.Index();
        if (!Holds_records(rsTerminated_subscriptions)) {
            Show_no_terminated_subscriptions();
            return;
        }
        rsTerminated_subscriptions.MoveFirst();
        Display_terminated_subscription();
    });
    return true;
}

// Traps no errors itself: callers run it inside TrapWithoutTransaction.
void frmTerminated_subscriptions::Display_terminated_subscription()
{
    // Sort, Locate and Report come here without a check of their own, so emptiness is tested here
    // too. The boxes are then cleared, or they would go on showing a row that is no longer there.
    if (!Holds_records(rsTerminated_subscriptions)) {
        Show_no_terminated_subscriptions();
        Erase_text_box_data();
        return;
    }
    // This switches on all the record commands alike. Enable_browse_buttons comes last, so that
    // what it sets from the recordset's state stands.
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, true);
    boxes_.Show(rsTerminated_subscriptions);
    txtTerminated_On->setText(Date_of(rsTerminated_subscriptions[terminated::DEREGISTERED].Value()));
    txtReason->setText(Text_of(rsTerminated_subscriptions[terminated::REASON].Value()));
    txtTermination_remark->setText(Text_of(rsTerminated_subscriptions[terminated::CANCELLATION_REMARK].Value()));
    Enable_browse_buttons(this, rsTerminated_subscriptions);
}

// Leaves the boxes alone: callers that may have shown a row clear them afterwards, while
// FirstActivation need not, as nothing has been shown yet.
void frmTerminated_subscriptions::Show_no_terminated_subscriptions()
{
    ui::MsgBox(QStringLiteral("There are no records of terminated subscriptions on this system."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Terminated Subscriptions Details"));
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, false);
}

void frmTerminated_subscriptions::Erase_text_box_data()
{
    Clear_text_boxes(this);
}

// The step is a plain function pointer, so it can be a free function or a lambda without captures,
// and it gets the recordset as its argument. An error in the step skips the display, leaving the
// boxes as they were.
void frmTerminated_subscriptions::Move_and_display(void (*step)(dao::Recordset&))
{
    ui::TrapWithoutTransaction([step, this] {
        // Tested before the step, because a move in a recordset without rows is an error.
        if (!Holds_records(rsTerminated_subscriptions)) {
            Show_no_terminated_subscriptions();
            Erase_text_box_data();
            return;
        }
        step(rsTerminated_subscriptions);
        Display_terminated_subscription();
    });
}

void frmTerminated_subscriptions::cmdNext_Click()
{
    Move_and_display(Move_next_wrapping);
}

void frmTerminated_subscriptions::cmdPrevious_Click()
{
    Move_and_display(Move_previous_wrapping);
}

void frmTerminated_subscriptions::mnuGoto_first_Click()
{
    // First means first in the current index, so the row reached changes with the sort order.
    Move_and_display([](dao::Recordset& table) { table.MoveFirst(); });
}

void frmTerminated_subscriptions::mnuGoto_last_Click()
{
    Move_and_display([](dao::Recordset& table) { table.MoveLast(); });
}

void frmTerminated_subscriptions::mnuSort_Click()
{
    // The dialog then opens on its first entry.
    if (!ui::TrapWithoutTransaction([] {
            // The names are compared with case, so one that differs only in its capitals counts as
            // unknown. An unknown index only brings up the message and the sort dialog still
            // follows; the method gives up only when the trap reports failure.
            if (!TERMINATED_SUBSCRIPTIONS_BROWSER.indexes.contains(rsTerminated_subscriptions.Index(), Qt::CaseSensitive))
                ui::MsgBox(QStringLiteral("Problem"), ui::vbOKOnly);
        }))
        return;
    // The boxes are redrawn only on a true result, and in a trap of their own, apart from the
    // sorting.
    if (Sort_record_browser(this, rsTerminated_subscriptions, TERMINATED_SUBSCRIPTIONS_BROWSER))
        ui::TrapWithoutTransaction([this] { Display_terminated_subscription(); });
}

void frmTerminated_subscriptions::mnuLocate_Click()
{
    // The found row is not handed back: the display reads it as the recordset's current row.
    if (Locate_in_record_browser(this, rsTerminated_subscriptions, TERMINATED_SUBSCRIPTIONS_BROWSER))
        ui::TrapWithoutTransaction([this] { Display_terminated_subscription(); });
}

void frmTerminated_subscriptions::mnuReport_Click()
{
    // Terminated_subscription_report_text is passed as the function that supplies the text, which
    // keeps the report command itself independent of this table.
    if (Report_on_record(this, commonDialog_, rsTerminated_subscriptions, Terminated_subscription_report_text))
        ui::TrapWithoutTransaction([this] { Display_terminated_subscription(); });
}

void frmTerminated_subscriptions::mnuHelp_Click()
{
    // The same topic as the help context set in the constructor, so both ways lead to one page.
    Show_help(HELP_TERMINATED_SUBSCRIPTIONS);
}

void frmTerminated_subscriptions::CmdClose_Click()
{
    Unload();
}

void frmTerminated_subscriptions::mnuClose_Click()
{
    // Goes through the button, so menu and button share one way out in CmdClose_Click. A disabled
    // button would ignore the click.
    cmdClose->click();
}

}  // namespace sheld
