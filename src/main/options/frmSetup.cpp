/*
 * Edits the program's settings on five tabs and writes them back as one set. The constructor only
 * builds the controls; the first activation fills them from the store, and Apply trims and checks
 * the entries, hashes new passwords, rewrites the rows and then reloads what the running program
 * keeps of them. The passwords live in passwords_, while their read-only boxes show just a mask.
 * Without blnAll_rights the Users tab stays disabled and unchecked, and the stored user rows are
 * carried over.
 */
#include "main/options/frmSetup.h"

#include "main/options/Options_help_contexts.h"
#include "main/options/Settings_rewrite.h"
#include "main/options/Users_check.h"
#include "main/options/frmChange_Password.h"
#include "main/Validation_routines.h"

#include "Display_formats.h"
#include "Help.h"
#include "Login.h"
#include "Login_context.h"
#include "Settings_store.h"
#include "Settings_text_box.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sheld {

namespace {

// Tab positions count from 0 in the order in which the constructor builds the pages. This index
// and the order of the help topics below must follow any change to that order.
constexpr int USERS_TAB = 3;
const std::array<long, 5> TAB_HELP_CONTEXTS = {HELP_OPTIONS_FORMATS, HELP_OPTIONS_CHARGES, HELP_OPTIONS_LIMITS,
                                               HELP_OPTIONS_USERS, HELP_OPTIONS_STARTUP};

// A drop-down list of `entries`; it takes no typing.
QComboBox* Make_list(QWidget* parent, const QString& name, const QStringList& entries)
{
    auto* list = ui::New_control<QComboBox>(parent, name);
    list->addItems(entries);
    return list;
}

QWidget* Make_page(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget(tabs);
    tabs->addTab(page, caption);
    return page;
}

// A list's setting is the position of its entry counted from 1, one digit. A stored digit outside the list
// selects the first entry, so that Apply always writes a digit the readers know.
void Select_position(QComboBox* list, const QString& digit)
{
    // The digit "3" selects index 2. An empty text counts as 0 and gives index -1, which falls
    // back to the first entry.
    const int index = static_cast<int>(vb::Val(digit)) - 1;
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

QString Position_of(const QComboBox* list)
{
    // The reverse of Select_position: index 0 is stored as "1".
    return QString::number(list->currentIndex() + 1);
}

// A period is stored as four digits, months and days (0115), and shown with their letters (01M15D).
QString Period_shown(const QString& stored)
{
    const QString period = vb::Trim(stored);
    return vb::Left(period, 2) + QLatin1Char('M') + vb::Right(period, 2) + QLatin1Char('D');
}

QString Period_stored(const QLineEdit* box)
{
    // Takes characters 1 to 2 and 4 to 5, so 01M15D becomes 0115. The positions hold only for text
    // in that layout, which is why Apply runs Validate_duration on both period boxes before it
    // calls this.
    return vb::Mid(box->text(), 1, 2) + vb::Mid(box->text(), 4, 2);
}

QString Flag_of(const QCheckBox* box)
{
    // Load_settings ticks a box only for exactly "1", so these two texts must stay as they are.
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// The main window's user panel, found by its name (the main window opens this dialog, so the dialog does not
// link to it), when the main window is there.
void Show_user_on_main_window()
{
    // The fixed "User 1" in the text is right only because Apply calls this for user 1 alone,
    // after Load_user_name. When the window or its panel is not found, nothing happens.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmSheldmain"))
            if (auto* panel = window->findChild<QLabel*>(QStringLiteral("pnl_User")))
                panel->setText(QStringLiteral("User 1   : ") + strUser_name);
}

} // namespace

frmSetup::frmSetup(QWidget* parent) : ui::Form(QStringLiteral("frmSetup"), parent)
{
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSTabOptions = ui::New_control<QTabWidget>(this, QStringLiteral("SSTabOptions"));
    // The order of these five calls sets the tab positions that USERS_TAB and TAB_HELP_CONTEXTS
    // rely on.
    Build_formats_tab();
    Build_charges_tab();
    Build_limits_tab();
    Build_users_tab();
    Build_startup_tab();

    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdApply = ui::New_button(this, QStringLiteral("cmdApply"), QStringLiteral("Apply"));
    SetCancelButton(cmdCancel);
    SetHelpButton(cmdHelp);
    connect(cmdOK, &QPushButton::clicked, this, &frmSetup::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSetup::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSetup::cmdCancel_Click);
    // The lambda drops the result, which only cmdOK_Click needs.
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdOK, cmdHelp, cmdCancel, cmdApply})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTabOptions);
    layout->addLayout(buttons);
    // Keeps the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSetup::Build_formats_tab()
{
    QWidget* page = Make_page(SSTabOptions, QStringLiteral("Formats"));
    txtSubscriberId = ui::New_control<QLineEdit>(page, QStringLiteral("txtSubscriberId"));
    // Shown for information only: Apply writes no row for this setting.
    txtSubscriberId->setReadOnly(true);
    auto* date = new QLabel(QStringLiteral("Date"), page);
    QFont bold = date->font();
    bold.setBold(true);
    date->setFont(bold);
    // The store holds the position of an entry, not its text, here and in the lists of the other
    // tabs. Inserting or reordering entries would change the meaning of digits already saved; a
    // new entry belongs at the end.
    cboDay = Make_list(page, QStringLiteral("cboDay"), {"Sunday", "Sun", "(none)"});
    cboDate = Make_list(page, QStringLiteral("cboDate"), {"01", "1"});
    cboMonth = Make_list(page, QStringLiteral("cboMonth"), {"January", "Jan", "01", "1"});
    cboYear = Make_list(page, QStringLiteral("cboYear"), {"1999", "99"});
    cboSeparator = Make_list(page, QStringLiteral("cboSeparator"), {"/", "-", "(space)"});

    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("SubscriberID"), txtSubscriberId);
    form->addRow(date);
    form->addRow(QStringLiteral("Week day"), cboDay);
    form->addRow(QStringLiteral("Day"), cboDate);
    form->addRow(QStringLiteral("Month"), cboMonth);
    form->addRow(QStringLiteral("Year"), cboYear);
    form->addRow(QStringLiteral("Separator"), cboSeparator);
}

void frmSetup::Build_charges_tab()
{
    QWidget* page = Make_page(SSTabOptions, QStringLiteral("Charges"));
    cboBooks_charged_as_to = Make_list(page, QStringLiteral("cboBooks_charged_as_to"),
                                       {"Fixed", "Membership Scheme", "Type of book", "Book + Membership"});
    txtFixed_book_charge = ui::New_control<QLineEdit>(page, QStringLiteral("txtFixed_book_charge"));
    txtFine_per_day = ui::New_control<QLineEdit>(page, QStringLiteral("txtFine_per_day"));

    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Books charged as to"), cboBooks_charged_as_to);
    form->addRow(QStringLiteral("Fixed Book Charge"), txtFixed_book_charge);
    form->addRow(QStringLiteral("Fine Per Day"), txtFine_per_day);
}

void frmSetup::Build_limits_tab()
{
    QWidget* page = Make_page(SSTabOptions, QStringLiteral("Limits"));
    cboBorrowing_limit_as_to =
        Make_list(page, QStringLiteral("cboBorrowing_limit_as_to"),
                  {"Fixed", "Membership Scheme", "Fixed less requests", "Membership Scheme less requests"});
    txtFixed_borrowing_limit = ui::New_control<QLineEdit>(page, QStringLiteral("txtFixed_borrowing_limit"));
    cboRequest_limit_as_to = Make_list(page, QStringLiteral("cboRequest_limit_as_to"), {"Fixed", "Fixed less borrowed"});
    txtFixed_requisition_limit = ui::New_control<QLineEdit>(page, QStringLiteral("txtFixed_requisition_limit"));
    cboLoan_duration_as_to =
        Make_list(page, QStringLiteral("cboLoan_duration_as_to"), {"Fixed", "Membership Scheme", "Book type"});
    // This box and the next hold a period in its shown form, such as 01M15D. Load_settings and
    // cmdApply_Click convert from and to the four stored digits.
    txtFixed_loan_duration = ui::New_control<QLineEdit>(page, QStringLiteral("txtFixed_loan_duration"));
    txtRequest_valid_for = ui::New_control<QLineEdit>(page, QStringLiteral("txtRequest_valid_for"));

    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Borrowing limit as to"), cboBorrowing_limit_as_to);
    form->addRow(QStringLiteral("Fixed borrowing limit"), txtFixed_borrowing_limit);
    form->addRow(QStringLiteral("Request limit as to"), cboRequest_limit_as_to);
    form->addRow(QStringLiteral("Fixed requisition"), txtFixed_requisition_limit);
    form->addRow(QStringLiteral("Loan duration as to"), cboLoan_duration_as_to);
    form->addRow(QStringLiteral("Fixed loan duration"), txtFixed_loan_duration);
    form->addRow(QStringLiteral("Request valid for"), txtRequest_valid_for);
}

void frmSetup::Build_users_tab()
{
    QWidget* page = Make_page(SSTabOptions, QStringLiteral("Users"));
    auto* grid = new QGridLayout(page);
    for (int index = 0; index < 3; ++index) {
        // Without a blank, for the object names such as txtUser1_name; the caption below has
        // blanks and is for display.
        const QString user = QStringLiteral("User%1").arg(index + 1);
        const QString caption = QStringLiteral("User %1 ").arg(index + 1);
        QLineEdit* name = ui::New_control<QLineEdit>(page, QStringLiteral("txt") + user + QStringLiteral("_name"));
        // The name goes into the settings store as typed.
        Refuse_unkept_characters(name);
        QLineEdit* password =
            ui::New_control<QLineEdit>(page, QStringLiteral("txt") + user + QStringLiteral("_password"));
        // A password changes only through the button beside the box, since the text here is a mask
        // and is not read back as a password.
        password->setReadOnly(true);
        QPushButton* change = ui::New_button(page, QStringLiteral("cmdUser_password"), QStringLiteral("..."));
        change->setProperty("Index", index);
        change->setToolTip(QStringLiteral("Change the password of ") + caption.trimmed());
        connect(change, &QPushButton::clicked, this, [this, index] { cmdUser_password_Click(index); });

        // Each user takes two grid rows, name above password: index 2 uses rows 4 and 5.
        const int row = index * 2;
        grid->addWidget(new QLabel(caption + QStringLiteral("Name"), page), row, 0);
        grid->addWidget(name, row, 1);
        grid->addWidget(new QLabel(caption + QStringLiteral("Password"), page), row + 1, 0);
        grid->addWidget(password, row + 1, 1);
        grid->addWidget(change, row + 1, 2);
        // The arrays let the other methods loop over the users by index; the named members set
        // after the loop point to the same controls.
        name_boxes_[index] = name;
        password_boxes_[index] = password;
        cmdUser_password[index] = change;
    }
    txtUser1_name = name_boxes_[0];
    txtUser2_name = name_boxes_[1];
    txtUser3_name = name_boxes_[2];
    txtUser1_password = password_boxes_[0];
    txtUser2_password = password_boxes_[1];
    txtUser3_password = password_boxes_[2];
}

void frmSetup::Build_startup_tab()
{
    QWidget* page = Make_page(SSTabOptions, QStringLiteral("Startup"));
    chkSummary_stats = ui::New_control<QCheckBox>(page, QStringLiteral("chkSummary_stats"),
                                                  QStringLiteral("Summary Statistics"));
    chkConfirm_date =
        ui::New_control<QCheckBox>(page, QStringLiteral("chkConfirm_date"), QStringLiteral("Confirm date"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkSummary_stats);
    layout->addWidget(chkConfirm_date);
    layout->addStretch();
}

void frmSetup::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // Subtracting the window's own middle puts its centre, not its corner, at the centre of the
    // free screen area. With a screen centre of (959, 519) and a window of 400 by 300, the corner
    // goes to (760, 370).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

bool frmSetup::FirstActivation()
{
    // The dialog cannot be used without its settings: Cancel in the error box ends the program.
    ui::TrapOrEndProgram([this] { Load_settings(); });
    return true;
}

void frmSetup::Load_settings()
{
    // The second argument marks a setting as required. With false a missing row reads as the empty
    // text, which Load_users uses for users 2 and 3.
    txtSubscriberId->setText(Read_setup_value(QStringLiteral("subscriber id format"), true));
    const QString date = Read_setup_value(QStringLiteral("date"), true);
    // Each list takes one character of the date setting, in the same order in which cmdApply_Click
    // puts them together. If the text is too short, the remaining lists get an empty digit and
    // show their first entry.
    int digit = 1;
    for (QComboBox* list : {cboDay, cboDate, cboMonth, cboYear, cboSeparator})
        Select_position(list, vb::Mid(date, digit++, 1));

    Select_position(cboBorrowing_limit_as_to, Read_setup_value(QStringLiteral("borrowing limit as to"), true));
    txtFixed_borrowing_limit->setText(Read_setup_value(QStringLiteral("fixed borrowing limit"), true));
    Select_position(cboRequest_limit_as_to, Read_setup_value(QStringLiteral("request limit as to"), true));
    txtFixed_requisition_limit->setText(Read_setup_value(QStringLiteral("fixed requisition limit"), true));
    Select_position(cboLoan_duration_as_to, Read_setup_value(QStringLiteral("loan duration as to"), true));
    txtFixed_loan_duration->setText(Period_shown(Read_setup_value(QStringLiteral("fixed loan duration"), true)));
    txtRequest_valid_for->setText(Period_shown(Read_setup_value(QStringLiteral("request valid for"), true)));
    Select_position(cboBooks_charged_as_to, Read_setup_value(QStringLiteral("books charged as to"), true));
    txtFixed_book_charge->setText(Read_setup_value(QStringLiteral("fixed book charge"), true));
    txtFine_per_day->setText(Read_setup_value(QStringLiteral("fine per day"), true));

    // Users 2 and 3 never see the users' names and passwords; Apply carries the stored ones over for them.
    if (blnAll_rights)
        Load_users();
    else
        SSTabOptions->setTabEnabled(USERS_TAB, false);

    chkConfirm_date->setChecked(Read_setup_value(QStringLiteral("Confirm date"), true) == QLatin1String("1"));
    chkSummary_stats->setChecked(Read_setup_value(QStringLiteral("Summary stats"), true) == QLatin1String("1"));
}

void frmSetup::Load_users()
{
    // Only user 1 must exist in the store; a missing name or password of user 2 or 3 loads as
    // empty.
    for (int index = 0; index < 3; ++index)
        name_boxes_[index]->setText(Read_setup_value(QStringLiteral("User %1 name").arg(index + 1), index == 0));
    for (int index = 0; index < 3; ++index) {
        // Marked as stored, so that an unchanged password goes back into the store as the same
        // hash instead of being hashed again.
        passwords_[index] = User_password::Stored(
            Read_setup_value(QStringLiteral("User %1 password").arg(index + 1), index == 0));
        Show_password(index);
    }
}

void frmSetup::Show_password(int index)
{
    password_boxes_[index]->setText(passwords_[index].Shown_text());
}

Users_entries frmSetup::Users() const
{
    // A snapshot for the check. Trimming makes a name of blanks count as no name, and the
    // passwords come from passwords_ because the boxes hold only the mask.
    Users_entries users;
    for (int index = 0; index < 3; ++index) {
        users.names[index] = vb::Trim(name_boxes_[index]->text());
        users.passwords[index] = passwords_[index];
    }
    return users;
}

// The checks in their order; the first that fails reports itself and stops the rest.
bool frmSetup::Entries_are_valid()
{
    if (!Validate_whole_number(txtFixed_borrowing_limit, 0, 20, QStringLiteral("fixed borrowing limit")) ||
        !Validate_whole_number(txtFixed_requisition_limit, 0, 20, QStringLiteral("fixed requisition limit")) ||
        !Validate_duration(txtFixed_loan_duration) || !Validate_duration(txtRequest_valid_for) ||
        !Validate_whole_number(txtFixed_book_charge, 0, 32767, QStringLiteral("fixed book charge")) ||
        !Validate_whole_number(txtFine_per_day, 0, 32767, QStringLiteral("fine per day")))
        return false;
    // Without all rights Load_users has not run, so the names and passwords here are empty and the
    // check would stop every Apply at "Enter User 1's name".
    if (!blnAll_rights)
        return true;
    const QString message = Users_check_message(Users());
    if (message.isEmpty())
        return true;
    // Brings the fields in question into view before the message box covers the dialog.
    SSTabOptions->setCurrentIndex(USERS_TAB);
    ui::MsgBox(message, ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Error"));
    return false;
}

bool frmSetup::cmdApply_Click()
{
    // Covers the boxes on all tabs. The rows below take their texts straight from the boxes, so
    // the trimming has to come before both the checks and the rewrite.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setText(vb::Trim(box->text()));
    myDateFormat.clear();
    // One digit for each list: Sun, 01, Jan, 1999 and "-" give "21212".
    for (const QComboBox* list : {cboDay, cboDate, cboMonth, cboYear, cboSeparator})
        myDateFormat += Position_of(list);
    if (!Entries_are_valid())
        return false;

    // New passwords are hashed before the rewrite, so that its transaction is short.
    std::array<QString, 3> stored_passwords;
    // Value_to_store passes a loaded hash through and gives the empty text for a user without a
    // password. The results are kept because they serve twice: in the rows, and to refill
    // passwords_ after the write.
    if (blnAll_rights)
        for (int index = 0; index < 3; ++index)
            stored_passwords[index] = passwords_[index].Value_to_store();

    const bool written = ui::Trap([&] {
        // The rows are built inside the trap so that a failure while reading the stored user rows
        // is handled like a failed write. The keys must match those that Load_settings reads,
        // because the rewrite deletes the old rows and a required key left out here would be
        // missing at the next opening.
        Setting_rows rows = {
            {QStringLiteral("date"), myDateFormat},
            {QStringLiteral("borrowing limit as to"), Position_of(cboBorrowing_limit_as_to)},
            {QStringLiteral("fixed borrowing limit"), txtFixed_borrowing_limit->text()},
            {QStringLiteral("request limit as to"), Position_of(cboRequest_limit_as_to)},
            {QStringLiteral("fixed requisition limit"), txtFixed_requisition_limit->text()},
            {QStringLiteral("loan duration as to"), Position_of(cboLoan_duration_as_to)},
            {QStringLiteral("fixed loan duration"), Period_stored(txtFixed_loan_duration)},
            {QStringLiteral("request valid for"), Period_stored(txtRequest_valid_for)},
            {QStringLiteral("books charged as to"), Position_of(cboBooks_charged_as_to)},
            {QStringLiteral("fixed book charge"), txtFixed_book_charge->text()},
            {QStringLiteral("fine per day"), txtFine_per_day->text()}};
        if (blnAll_rights) {
            for (int index = 0; index < 3; ++index) {
                const QString user = QStringLiteral("User %1").arg(index + 1);
                rows.append({user + QStringLiteral(" name"), name_boxes_[index]->text()});
                rows.append({user + QStringLiteral(" password"), stored_passwords[index]});
            }
        } else {
            // Read before Rewrite_settings deletes them. The keys and their order are the same as
            // in the branch above.
            rows += Stored_user_rows();
        }
        rows.append({QStringLiteral("Summary stats"), Flag_of(chkSummary_stats)});
        rows.append({QStringLiteral("Confirm date"), Flag_of(chkConfirm_date)});
        // Throws when a row does not fit or the write fails, and the reloads below are then
        // skipped.
        Rewrite_settings(rows);

        // Must follow the rewrite, so that the formats are loaded from the new rows.
        Load_display_formats();
        // User 1's name may just have changed, so it is loaded again when user 1 is the one logged
        // in.
        if (intUser_number == 1)
            Load_user_name(QStringLiteral("User 1"));
    });
    // Returns before passwords_ is touched, so typed passwords are still there for another try.
    if (!written)
        return false;

    // The typed passwords are now in the store, so they are held as hashes from here on. A second
    // Apply then writes the same hashes, and later comparisons with these users go through
    // Password_matches.
    if (blnAll_rights)
        for (int index = 0; index < 3; ++index)
            passwords_[index] = User_password::Stored(stored_passwords[index]);
    if (intUser_number == 1)
        Show_user_on_main_window();
    ui::MsgBox(QStringLiteral("Settings updated successfully."), ui::vbInformation | ui::vbOKOnly,
               QStringLiteral("Apply Setting"));
    // Reached only after a completed write; this is what lets OK close the dialog.
    return true;
}

void frmSetup::cmdOK_Click()
{
    // After a failed check or write the dialog stays open with the entries as they are, so that
    // they can be corrected.
    if (cmdApply_Click())
        Unload();
}

void frmSetup::cmdCancel_Click()
{
    // Drops whatever was not applied, as the entries and passwords_ belong to this dialog object.
    // Changes already written by Apply stay.
    Unload();
}

void frmSetup::cmdHelp_Click()
{
    // The tab position is the index into the topics: on the Users tab, position 3, this gives
    // HELP_OPTIONS_USERS.
    Show_help(TAB_HELP_CONTEXTS[SSTabOptions->currentIndex()]);
}

void frmSetup::cmdUser_password_Click(int index)
{
    const QString name = name_boxes_[index]->text();
    // The name is asked for first because Apply refuses a password without a name.
    if (vb::Trim(name).isEmpty()) {
        ui::MsgBox(QStringLiteral("Set User ") + vb::Str(index + 1) + QStringLiteral("'s name first"),
                   ui::vbExclamation, QStringLiteral("Error"));
        return;
    }
    QString result;
    {
        // Result() returns a reference into the dialog, so the text is copied out before the block
        // ends and the dialog is destroyed.
        frmChange_Password dialog(this);
        dialog.setWindowTitle(QStringLiteral("Change Password : ") + name);
        dialog.SetTag(vb::Str(index));
        dialog.exec();
        result = dialog.Result();
    }
    // Cancel has a mark of its own because an empty result has a meaning: it takes the password
    // away.
    if (result == PASSWORD_CHANGE_CANCELLED)
        return;
    // Users 2 and 3 may lose their password, but Apply then accepts the entries only once the name
    // is cleared as well.
    if (result.isEmpty() && index == 0) {
        ui::MsgBox(QStringLiteral("You cannot specify a blank password for User 1"), ui::vbExclamation,
                   QStringLiteral("Password not changed"));
        return;
    }
    const User_password candidate = User_password::Typed(result);
    // The user's own entry is left out, so the same password can be typed again. An empty
    // candidate matches nobody and passes.
    for (int other = 0; other < 3; ++other) {
        if (other != index && candidate.Same_as(passwords_[other])) {
            ui::MsgBox(QStringLiteral("There is already another user with the same password."), ui::vbExclamation,
                       QStringLiteral("Password Not Changed"));
            return;
        }
    }
    // Changes only the dialog's copy; the store gets the new password with the next successful
    // Apply.
    passwords_[index] = candidate;
    Show_password(index);
}

void Show_options_dialog(QWidget* parent)
{
    // A new dialog for each call, so every opening reads the settings from the store afresh.
    frmSetup dialog(parent);
    dialog.exec();
}

} // namespace sheld
