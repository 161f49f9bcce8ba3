/*
 * Runs the window from its layout to the saving of rights. The constructor builds the controls,
 * Form_Load blocks editing, and the first Form_Activate opens the databases, logs user 1 in,
 * checks the users and shows user 2's rights. Rights travel from the stored text to the boxes in
 * Display_access_rights and back in Save_access_rights, matched by position. blnSetting_up holds
 * back saving, switching and the question at closing, while user_shown_ selects the row that is
 * read or written.
 */
#include "frmSecurity_settings.h"

#include "Help_context.h"
#include "Rights_check_boxes.h"
#include "Rights_rows.h"
#include "Rights_text.h"
#include "Security_databases.h"
#include "Security_picture.h"
#include "User_1_login.h"
#include "User_existence.h"

#include "Help.h"
#include "New_line.h"
#include "Sessions.h"
#include "Shared_databases.h"

#include "platform/ui/controls.h"
#include "platform/ui/end_request.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_copy.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/ui/font_scaled_twips.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace sheld {

namespace {

const QString DESIGN_CAPTION = QStringLiteral("Sheldara : Specify Security");
// A twip is 1/1440 inch, so the design is nominally 7 inches wide and about 4 high, with a picture
// 1.5 inches wide.
constexpr double WIDTH_TWIPS = 10080;
constexpr double HEIGHT_TWIPS = 5775;
constexpr double PICTURE_WIDTH_TWIPS = 2160;
constexpr int TIMER_INTERVAL_MS = 10000;

void Make_bold(QWidget* widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

} // namespace

frmSecurity_settings::frmSecurity_settings(QWidget* parent)
    : ui::Form(QStringLiteral("frmSecurity_settings"), parent)
{
    setWindowTitle(DESIGN_CAPTION);
    // CustomizeWindowHint turns off the default title bar, so only the title and the close button
    // named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Build_menu();
    Image1 = ui::New_control<QLabel>(this, QStringLiteral("Image1"));
    // Stretches the picture when the window ends up taller than the design height it was drawn
    // for.
    Image1->setScaledContents(true);
    SSTab1 = ui::New_control<QTabWidget>(this, QStringLiteral("SSTab1"));
    Build_tabs();
    Frame1 = ui::New_control<QFrame>(this, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);

    // Only prepared here; Form_Load starts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TIMER_INTERVAL_MS);
    connect(Timer1, &QTimer::timeout, this, &frmSecurity_settings::Timer1_Timer);

    auto* right_side = new QVBoxLayout;
    right_side->addWidget(SSTab1, 1);
    right_side->addWidget(Frame1);
    right_side->addWidget(Build_buttons());
    auto* body = new QHBoxLayout(this);
    body->setMenuBar(menuBar);
    body->addWidget(Image1);
    body->addLayout(right_side, 1);

    const QSize design(ui::Pixels_across(this, WIDTH_TWIPS), ui::Pixels_down(this, HEIGHT_TWIPS));
    const QSize picture(ui::Pixels_across(this, PICTURE_WIDTH_TWIPS), design.height());
    Image1->setFixedWidth(picture.width());
    Image1->setPixmap(Security_side_picture(picture));
    // The design size is a minimum in each direction: if the design gives 672 pixels across but
    // the layout needs 720, the window is 720 wide.
    setFixedSize(design.expandedTo(sizeHint()));
}

// Defined here because the header only declares os::SingleInstance, and unique_ptr needs the whole
// class to delete it.
frmSecurity_settings::~frmSecurity_settings() = default;

void frmSecurity_settings::Build_menu()
{
    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));
    mnuCategory = ui::New_menu(menuBar, QStringLiteral("mnuCategory"), QStringLiteral("&Category"));
    mnuUser2 = ui::New_menu_item(mnuCategory, QStringLiteral("mnuUser2"), QStringLiteral("User 2"));
    mnuUser3 = ui::New_menu_item(mnuCategory, QStringLiteral("mnuUser3"), QStringLiteral("User 3"));
    mnuCategory->addSeparator();
    mnuHelp = ui::New_menu_item(mnuCategory, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    mnuCategory->addSeparator();
    mnuClose = ui::New_menu_item(mnuCategory, QStringLiteral("mnuClose"), QStringLiteral("Close"));
    mnuUser2->setCheckable(true);
    mnuUser3->setCheckable(true);
    // Qt sends triggered when an item is chosen but not on setChecked, so Mark_user_shown can move
    // the marks without starting a switch.
    connect(mnuUser2, &QAction::triggered, this, &frmSecurity_settings::mnuUser2_Click);
    connect(mnuUser3, &QAction::triggered, this, &frmSecurity_settings::mnuUser3_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmSecurity_settings::mnuHelp_Click);
    connect(mnuClose, &QAction::triggered, this, &frmSecurity_settings::mnuClose_Click);
}

// Every position from 1 to RIGHTS_COUNT has to stand on a tab: the loops that clear, load and save
// go through all of them and would meet a null pointer at one left out.
void frmSecurity_settings::Build_tabs()
{
    for (const Rights_tab& tab : RIGHTS_TABS) {
        auto* page = new QWidget(SSTab1);
        auto* column = new QVBoxLayout(page);
        auto* heading = ui::New_control<QLabel>(page, QString::fromLatin1(tab.heading_name),
                                                QString::fromLatin1(tab.heading));
        Make_bold(heading);
        column->addWidget(heading);
        for (int position : tab.positions) {
            // Positions count from 1 and the table from 0: position 9 takes entry 8, yet its box
            // is kept in rights_boxes_[9].
            const Rights_check_box& kind = RIGHTS_CHECK_BOXES[static_cast<std::size_t>(position - 1)];
            auto* box = ui::New_control<QCheckBox>(page, QString::fromLatin1(kind.name), QString::fromLatin1(kind.caption));
            // Kept on its tab, loaded and saved, but out of the user's reach.
            box->setVisible(kind.visible);
            column->addWidget(box);
            rights_boxes_[static_cast<std::size_t>(position)] = box;
        }
        column->addStretch();
        SSTab1->addTab(page, QString::fromLatin1(tab.caption));
    }
    SSTab1->setCurrentIndex(0);
    // A box's handler runs whenever its value changes, by the user or by the program.
    connect(Rights_box(RIGHT_VIEW_BOOK_RECORDS), &QCheckBox::toggled, this,
            &frmSecurity_settings::chkView_book_records_Click);
    // Both connections wait for the loop to end, since Rights_box returns null for a box not yet
    // made.
    connect(Rights_box(RIGHT_VIEW_SUBSCRIBER_RECORDS), &QCheckBox::toggled, this,
            &frmSecurity_settings::chkView_subscriber_records_Click);
}

QWidget* frmSecurity_settings::Build_buttons()
{
    auto* row = new QWidget(this);
    cmdSave = ui::New_button(row, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdHelp = ui::New_button(row, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(row, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {cmdSave, cmdHelp, cmdClose}) {
        Make_bold(button);
        layout->addWidget(button);
    }
    SetHelpButton(cmdHelp);
    connect(cmdSave, &QPushButton::clicked, this, &frmSecurity_settings::cmdSave_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSecurity_settings::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSecurity_settings::cmdClose_Click);
    return row;
}

void frmSecurity_settings::Form_Load()
{
    // Kept in a member, so that the claim lives as long as the window.
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Security"),
        ui::Fatal(QStringLiteral("Another copy of Sheldara's Security Manager is already running."),
                  QStringLiteral("Security Manager")));
    blnFirst_activation = true;
    blnSetting_up = true;
    blnUser2_missing = false;
    Allow_editing(false);
    Timer1->start();
}

void frmSecurity_settings::Form_Activate()
{
    if (!blnFirst_activation)
        return;
    // Cleared before the first step, because closing the log-in prompt can activate this window
    // again and would otherwise start the set-up a second time.
    blnFirst_activation = false;
    strNew_line = CR_LF;
    // Each step under the error trap: Cancel leaves the set-up unfinished, and the window can then only be
    // closed. Opening and the log-in run outside a transaction: the prompt and its boxes wait for the user, and
    // the session row stands as soon as it is written.
    if (!ui::TrapWithoutTransaction(Open_databases))
        return;
    if (!ui::TrapWithoutTransaction([this] { Log_in_user_1(this); }))
        return;
    if (!ui::TrapWithoutTransaction(Start_user_1_session))
        return;
    if (!Verify_user_existence())
        return;
    // Must precede the display, which asks User_shown whose row to read.
    Mark_user_shown(2);
    if (!Display_access_rights())
        return;
    // Reached also when user 2 has no stored rights, so that they can be ticked and saved for the
    // first time.
    blnSetting_up = false;
    Allow_editing(true);
}

bool frmSecurity_settings::Verify_user_existence()
{
    ui::Ruling<QString> user_2;
    ui::Ruling<QString> user_3;
    // Both users are read first and the messages shown afterwards, so no box waits for the user
    // inside the trap.
    if (!ui::Trap([&] {
            user_2 = Verify_user(2);
            user_3 = Verify_user(3);
        }))
        return false;
    if (user_2.verdict) {
        ui::ShowVerdict(*user_2.verdict);
        // Set before Unload: blnSetting_up is still true at this point, and this flag alone tells
        // Form_Unload that a session was started and has to be ended.
        blnUser2_missing = true;
        Unload();
        return false;
    }
    mnuUser2->setText(mnuUser2->text() + QStringLiteral(" : ") + user_2.value);
    if (user_3.verdict) {
        ui::ShowVerdict(*user_3.verdict);
        // Switch_to_user tests this disabled state as well, and refuses user 3 by it.
        mnuUser3->setEnabled(false);
    } else {
        mnuUser3->setText(mnuUser3->text() + QStringLiteral(" : ") + user_3.value);
    }
    return true;
}

void frmSecurity_settings::Form_Unload(int& /*cancel*/)
{
    // Saving comes before the session's end and the closing of the databases, as it still needs
    // the open rsSetup.
    if (!blnSetting_up) {
        // When the desktop session ends there is nobody to ask: the changes are dropped, as on No.
        if (!ui::EndingOnRequest() &&
            ui::MsgBox(QStringLiteral("Save changes."), ui::vbQuestion | ui::vbYesNo, QStringLiteral("Close")) ==
                ui::vbYes)
            Save_access_rights();
        // The result is ignored, so the databases are closed even if the session's end could not
        // be recorded.
        ui::Trap(Log_session_end);
    } else if (blnUser2_missing) {
        ui::Trap(Log_session_end);
    }
    // A set-up left unfinished at an error box leaves the session open: there may be none to end.
    Timer1->stop();
    // Also fits a set-up that stopped early, since whatever is not open is passed over.
    Close_databases();
}

// Help, Close and the menu are left enabled, so the window can still be closed after an unfinished
// set-up; Switch_to_user checks blnSetting_up for itself.
void frmSecurity_settings::Allow_editing(bool allowed)
{
    SSTab1->setEnabled(allowed);
    cmdSave->setEnabled(allowed);
}

void frmSecurity_settings::Mark_user_shown(int user)
{
    // Changed nowhere else, which keeps the number and the two check marks in step.
    user_shown_ = user;
    mnuUser2->setChecked(user == 2);
    mnuUser3->setChecked(user == 3);
}

void frmSecurity_settings::Clear_check_boxes()
{
    for (int position = 1; position <= RIGHTS_COUNT; ++position)
        Rights_box(position)->setChecked(false);
}

// Returns false only when reading fails. A short text is accepted: "11" ticks boxes 1 and 2 and
// leaves 3 to 22 clear, because Rights_character_value gives 0 past the end.
bool frmSecurity_settings::Display_access_rights()
{
    // Without this, the ticks of the user shown before would stay when the new user has no stored
    // text.
    Clear_check_boxes();
    const int user = User_shown();
    QString rights;
    if (!ui::Trap([&] { rights = Read_rights(user); }))
        return false;
    if (rights.isEmpty()) {
        ui::MsgBox(QStringLiteral("Unable to load user %1 access rights").arg(user), ui::vbCritical | ui::vbOKOnly,
                   QStringLiteral("Missing data"));
    } else {
        // In position order, each parent before its dependents, so the boxes show exactly what is stored.
        for (int position = 1; position <= RIGHTS_COUNT; ++position)
            Rights_box(position)->setChecked(Check_box_state(Rights_character_value(rights, position)) == 1);
    }
    // The item's text already carries the name, so a user 2 called Desk gives "Sheldara : Specify
    // Security ( User 2 : Desk )".
    const QAction* item = user == 2 ? mnuUser2 : mnuUser3;
    setWindowTitle(DESIGN_CAPTION + QStringLiteral(" ( ") + item->text() + QStringLiteral(" )"));
    return true;
}

void frmSecurity_settings::Save_access_rights()
{
    QString rights;
    // Hidden boxes count too, so the text is always RIGHTS_COUNT characters long: with only box 2
    // ticked it is "01" followed by twenty zeros.
    for (int position = 1; position <= RIGHTS_COUNT; ++position)
        rights += Rights_flag(Rights_box(position)->isChecked() ? 1 : 0);
    const int user = User_shown();
    bool updated = false;
    // Ends here when the write failed, and also when the row was found and updated. Only a missing
    // row leads on to the question, and creating it then uses the text gathered above.
    if (!ui::TrapWriting([&] { updated = Update_rights_row(user, rights); }) || updated)
        return;
    // The question waits with no transaction open.
    if (ui::MsgBox(QStringLiteral("Unable to update ") + Rights_key(user) + QStringLiteral(". Create new rights?"),
                   ui::vbCritical | ui::vbYesNo, QStringLiteral("User Rights")) == ui::vbYes)
        ui::TrapWriting([&] { Create_rights_row(user, rights); });
    else
        ui::MsgBox(QStringLiteral("Rights not changed."), ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Security"));
}

void frmSecurity_settings::Switch_to_user(int user)
{
    // A click on a checkable item has already moved its check mark: put the marks back first.
    Mark_user_shown(User_shown());
    // Choosing the user already shown asks nothing and reloads nothing, so unsaved ticks stay.
    if (blnSetting_up || user == User_shown() || (user == 3 && !mnuUser3->isEnabled()))
        return;
    // Has to come before the mark moves, because Save_access_rights writes to the row of
    // User_shown: the other way round, user 2's ticks would land in user 3's row. On No they are
    // lost when the boxes are reloaded.
    if (ui::MsgBox(QStringLiteral("Save changes."), ui::vbQuestion | ui::vbYesNo, QStringLiteral("New")) == ui::vbYes)
        Save_access_rights();
    Mark_user_shown(user);
    Display_access_rights();
}

void frmSecurity_settings::mnuUser2_Click()
{
    Switch_to_user(2);
}

void frmSecurity_settings::mnuUser3_Click()
{
    Switch_to_user(3);
}

// Taking away the right to view books also takes away editing and deregistering them. Ticking it
// again does not bring those two back.
void frmSecurity_settings::chkView_book_records_Click()
{
    if (!Rights_box(RIGHT_VIEW_BOOK_RECORDS)->isChecked()) {
        Rights_box(RIGHT_EDIT_BOOK_RECORDS)->setChecked(false);
        Rights_box(RIGHT_DEREGISTER_BOOKS)->setChecked(false);
    }
}

// The same rule for subscribers: with boxes 6, 7 and 8 ticked, unticking 6 clears 7 and 8.
void frmSecurity_settings::chkView_subscriber_records_Click()
{
    if (!Rights_box(RIGHT_VIEW_SUBSCRIBER_RECORDS)->isChecked()) {
        Rights_box(RIGHT_EDIT_SUBSCRIBER_RECORDS)->setChecked(false);
        Rights_box(RIGHT_DEREGISTER_SUBSCRIBER)->setChecked(false);
    }
}

void frmSecurity_settings::cmdSave_Click()
{
    // Holds even if the handler is called while the button is disabled.
    if (!blnSetting_up)
        Save_access_rights();
}

void frmSecurity_settings::cmdClose_Click()
{
    Unload();
}

void frmSecurity_settings::mnuClose_Click()
{
    // Goes through the button so that menu and button share one path; click() does nothing on a
    // disabled button, and Allow_editing never disables this one.
    cmdClose->click();
}

void frmSecurity_settings::cmdHelp_Click()
{
    Show_help(HELP_SECURITY_SETTINGS);
}

void frmSecurity_settings::mnuHelp_Click()
{
    cmdHelp->click();
}

// Form_Load starts the timer before the databases are opened, so a tick cannot count on wsDefault
// being set.
void frmSecurity_settings::Timer1_Timer()
{
    // The engine's idle work, without releasing read locks (the layer holds none between calls).
    if (wsDefault != nullptr)
        wsDefault->Idle();
}

} // namespace sheld
