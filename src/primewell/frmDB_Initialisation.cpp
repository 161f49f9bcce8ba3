/*
 * Runs the set-up wizard in one window whose controls are built once and then shown or hidden by
 * step. The text boxes are the store of the entries between pages: Next copies them into a
 * Wizard_entries, has Check_step tidy and test them, writes them back, and moves on only when no
 * message comes back. On the last step Next calls Finish, which creates the installation and then
 * either ends the program with a verdict or shows the completion page. From then on blnCompleted
 * makes Next and closing the window a plain exit.
 */
#include "frmDB_Initialisation.h"

#include "Setup_summary.h"
#include "Help.h"
#include "Initial_settings.h"
#include "New_installation.h"
#include "New_line.h"
#include "Set_new_line.h"
#include "Password_prompt.h"
#include "Settings_text_box.h"
#include "Wizard_pages.h"
#include "Wizard_pictures.h"
#include "Wizard_step_checks.h"

#include "platform/os/program_dir.h"
#include "platform/os/program_end.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/fatal_verdict.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_copy.h"
#include "platform/vb/runtime_error.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace sheld {

namespace {

const QString INVALID_TITLE = QStringLiteral("Error : Invalid Information");
constexpr int SIDE_WIDTH = 150;
constexpr int WINDOW_HEIGHT = 420;
constexpr int RIGHT_WIDTH = 470;

} // namespace

frmDB_Initialisation::frmDB_Initialisation(QWidget* parent) : ui::Form(QStringLiteral("frmDB_Initialisation"), parent)
{
    setWindowTitle(WIZARD_CAPTION);
    // A fixed single border: no minimise or maximise button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetHelpContext(WIZARD_HELP_CONTEXT);

    imgSide = ui::New_control<QLabel>(this, "imgSide");
    // Drawn at WINDOW_HEIGHT, so the picture also sets the least height of the window, as the
    // outer layout has no margins.
    imgSide->setPixmap(Wizard_side_picture(QSize(SIDE_WIDTH, WINDOW_HEIGHT)));
    imgComplete = ui::New_control<QLabel>(this, "imgComplete");
    imgComplete->setPixmap(Wizard_completion_picture(QSize(96, 96)));
    imgComplete->hide();

    lblStep = ui::New_control<QLabel>(this, "lblStep");
    QFont title_font = lblStep->font();
    // Six points above the label's own font, so the title grows with the system's font size.
    title_font.setPointSize(title_font.pointSize() + 6);
    title_font.setItalic(true);
    title_font.setUnderline(true);
    lblStep->setFont(title_font);
    lblDescription = ui::New_control<QLabel>(this, "lblDescription");
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setMinimumHeight(170);
    lblDescription->setFixedWidth(RIGHT_WIDTH);   // the same width on every page

    txtLicensed_to = ui::New_control<QLineEdit>(this, "txtLicensed_to");
    txtLicensed_to->setMaxLength(30);
    txtName = ui::New_control<QLineEdit>(this, "txtName");
    // Thirty characters is also the size of the "User name" field in the user's log.
    txtName->setMaxLength(30);
    txtPassword = ui::New_control<QLineEdit>(this, "txtPassword");
    txtPassword->setMaxLength(30);
    txtPassword2 = ui::New_control<QLineEdit>(this, "txtPassword2");
    for (QLineEdit* password : {txtPassword, txtPassword2}) {
        password->setEchoMode(QLineEdit::Password);
        password->setStyleSheet("lineedit-password-character: 42");   // "*"
    }
    txtMain_DB = ui::New_control<QLineEdit>(this, "txtMain_DB");
    txtTransaction_DB = ui::New_control<QLineEdit>(this, "txtTransaction_DB");
    txtWorking_DB = ui::New_control<QLineEdit>(this, "txtWorking_DB");
    txtSubscriberID = ui::New_control<QLineEdit>(this, "txtSubscriberID");
    txtSubscriberID->setMaxLength(8);
    // The starting mask already passes Check_mask, so a user content with five D's and three L's
    // can just click Next. Eight is the exact length that check asks for.
    txtSubscriberID->setText("DDDDDLLL");
    txtCurrentSpecifications = ui::New_control<QLineEdit>(this, "txtCurrentSpecifications");
    txtCurrentSpecifications->setText("CURRENT SPECIFICATIONS");
    txtCurrentSpecifications->setAlignment(Qt::AlignCenter);
    QFont bold = txtCurrentSpecifications->font();
    bold.setBold(true);
    txtCurrentSpecifications->setFont(bold);
    // These boxes act as buttons: they cannot be typed in, and a click opens a file dialog or the
    // summary. QLineEdit has no clicked signal, so the form watches their events in eventFilter.
    for (QLineEdit* locked : {txtMain_DB, txtTransaction_DB, txtWorking_DB, txtCurrentSpecifications}) {
        locked->setReadOnly(true);
        locked->setCursor(Qt::PointingHandCursor);
        locked->installEventFilter(this);
    }
    for (QLineEdit* kept : {txtLicensed_to, txtName, txtSubscriberID})
        Refuse_unkept_characters(kept);

    lblName = ui::New_control<QLabel>(this, "lblName", "Name");
    lblPassword = ui::New_control<QLabel>(this, "lblPassword", "Password");
    lblPassword2 = ui::New_control<QLabel>(this, "lblPassword2", "Confirm Password");

    cmdHelp = ui::New_button(this, "cmdHelp", "Help");
    cmdPrevious = ui::New_button(this, "cmdPrevious", "<< Previous");
    cmdNext = ui::New_button(this, "cmdNext", NEXT_CAPTION);
    cmdQuit = ui::New_button(this, "cmdQuit", "Quit");
    SetHelpButton(cmdHelp);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDB_Initialisation::cmdHelp_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmDB_Initialisation::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmDB_Initialisation::cmdNext_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmDB_Initialisation::cmdQuit_Click);

    // Every box stands at the left edge of txtName; the boxes of pages 1 and 3 to 7 at one and the same place.
    auto* entries = new QGridLayout;
    entries->setColumnMinimumWidth(0, 110);
    entries->addWidget(lblName, 0, 0);
    entries->addWidget(lblPassword, 1, 0);
    entries->addWidget(lblPassword2, 2, 0);
    // Seven boxes share one grid cell. That works only because Show_page hides every box before it
    // shows those of a single step.
    for (QLineEdit* box : {txtLicensed_to, txtName, txtMain_DB, txtTransaction_DB, txtWorking_DB, txtSubscriberID,
                           txtCurrentSpecifications})
        entries->addWidget(box, 0, 1);
    entries->addWidget(txtPassword, 1, 1);
    entries->addWidget(txtPassword2, 2, 1);
    // Spans the three rows of entries; the boxes there are hidden by the time this picture is
    // shown.
    entries->addWidget(imgComplete, 0, 1, 3, 1, Qt::AlignCenter);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdHelp, cmdPrevious, cmdNext, cmdQuit})
        buttons->addWidget(button);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(12, 12, 12, 12);
    right->addWidget(lblStep);
    right->addWidget(lblDescription);
    right->addLayout(entries);
    right->addStretch();
    right->addWidget(rule);
    right->addLayout(buttons);

    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(imgSide);
    whole->addLayout(right);
    // Holds the window at the layout's size hint, so the user cannot resize it and it follows the
    // contents when controls come and go.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

frmDB_Initialisation::~frmDB_Initialisation() = default;

// Both page routines hide the boxes through this list. A box left out of it would stay visible on
// pages where it does not belong.
QList<QLineEdit*> frmDB_Initialisation::Text_boxes() const
{
    return {txtLicensed_to, txtName, txtPassword, txtPassword2, txtMain_DB, txtTransaction_DB, txtWorking_DB,
            txtSubscriberID, txtCurrentSpecifications};
}

// The values are matched to the fields of Wizard_entries by position alone. As they are all
// strings, a changed order in either place still compiles but puts entries in the wrong fields.
Wizard_entries frmDB_Initialisation::Entries() const
{
    return {txtLicensed_to->text(), txtName->text(),       txtPassword->text(),   txtPassword2->text(),
            txtMain_DB->text(),     txtTransaction_DB->text(), txtWorking_DB->text(), txtSubscriberID->text()};
}

// The counterpart of Entries: it brings the tidied values back into the boxes, where later steps
// and Finish read them.
void frmDB_Initialisation::Put_entries(const Wizard_entries& entries)
{
    txtLicensed_to->setText(entries.licensed_to);
    txtName->setText(entries.name);
    txtPassword->setText(entries.password);
    txtPassword2->setText(entries.password2);
    txtMain_DB->setText(entries.main_db);
    txtTransaction_DB->setText(entries.transaction_db);
    txtWorking_DB->setText(entries.working_db);
    txtSubscriberID->setText(entries.subscriber_id);
}

void frmDB_Initialisation::Centre_on_screen()
{
    // The size must be settled before rect() is used. On a free area of 1920 by 1040 at the
    // origin, a window 644 wide gets its left edge at 959 - 321 = 638.
    adjustSize();
    // Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The single-copy claim comes before any page is prepared, and its result is kept in a member so
// that it outlasts this method. Setting blnFirst_activation arms the password prompt in
// Form_Activate.
void frmDB_Initialisation::Form_Load()
{
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Primewell"), ui::Fatal("Another copy of this initialisation is already running.", "Aborting"));
    intStep_number = FIRST_STEP;
    Show_page();
    blnFirst_activation = true;
    Centre_on_screen();
}

void frmDB_Initialisation::Form_Activate()
{
    if (!blnFirst_activation)
        return;
    // Nobody may use the wizard without the maintenance access code: a set-up that fails ends the program.
    ui::TrapOrEndProgram([this] {
        // Cleared before the prompt opens, because the form may be activated again while the
        // prompt is up or when it closes. Such a later activation returns at the test above
        // instead of asking twice.
        blnFirst_activation = false;
        Set_new_line();
        Prompt_for_password(true, this);
    });
}

// Puts the window into the state of intStep_number from scratch: it hides the boxes and their
// labels, then shows the step's own. It therefore works the same whether the user came by Next or
// by Previous.
void frmDB_Initialisation::Show_page()
{
    const Wizard_page page = Page_of_step(intStep_number);
    for (QLineEdit* box : Text_boxes())
        box->hide();
    cmdNext->setText(intStep_number == LAST_STEP ? FINISH_CAPTION : NEXT_CAPTION);
    cmdPrevious->setEnabled(intStep_number != FIRST_STEP);
    for (QLabel* label : {lblName, lblPassword, lblPassword2})
        label->hide();

    // The first control in a list receives the focus, so on page 2 txtName must stand ahead of the
    // other boxes and the labels. Step 0 has no controls, and the focus goes to Next.
    QList<QWidget*> shown;
    switch (intStep_number) {
    case 1: shown = {txtLicensed_to}; break;
    case 2: shown = {txtName, txtPassword, txtPassword2, lblName, lblPassword, lblPassword2}; break;
    case 3: shown = {txtMain_DB}; break;
    case 4: shown = {txtTransaction_DB}; break;
    case 5: shown = {txtWorking_DB}; break;
    case 6: shown = {txtSubscriberID}; break;
    case 7: shown = {txtCurrentSpecifications}; break;
    default: break;
    }
    for (QWidget* control : shown)
        control->show();
    lblDescription->setText(page.description);
    lblStep->setText(page.title);
    if (!shown.isEmpty())
        shown.first()->setFocus();
    else
        cmdNext->setFocus();
}

// Leaves Next, now captioned as the exit, as the way on: Previous and Quit are disabled because
// the databases exist and there is nothing left to go back to or abandon.
void frmDB_Initialisation::Show_completion_page()
{
    const Wizard_page page = Completion_page();
    for (QLineEdit* box : Text_boxes())
        box->hide();
    for (QLabel* label : {lblName, lblPassword, lblPassword2})
        label->hide();
    imgComplete->show();
    lblStep->setText(page.title);
    lblDescription->setText(page.description);
    cmdNext->setText(EXIT_CAPTION);
    cmdPrevious->setEnabled(false);
    cmdQuit->setEnabled(false);
    cmdNext->setFocus();
    // From here on cmdNext_Click and Form_QueryUnload end the program without asking. The step
    // number stays at 7, so this flag alone tells a finished wizard from one waiting on its last
    // page.
    blnCompleted = true;
}

// What Next does follows the wizard's state (its step, and whether Finish has run), never the button's caption.
void frmDB_Initialisation::cmdNext_Click()
{
    // This must be tested first and relies on EndProgram not returning: the step is still
    // LAST_STEP, so carrying on would run Finish a second time.
    if (blnCompleted)
        os::EndProgram(0);
    if (intStep_number == LAST_STEP) {
        Finish();
        return;
    }
    Wizard_entries entries = Entries();
    const QString message = Check_step(intStep_number, entries);
    // Written back before the message is looked at, so that a refusal also shows its effects: a
    // name typed as " Ann " appears as "Ann", and refused passwords are gone from their boxes.
    Put_entries(entries);
    if (!message.isEmpty()) {
        ui::MsgBox(message, ui::vbExclamation | ui::vbOKOnly, INVALID_TITLE);
        Focus_refused_entry(entries);
        return;
    }
    ++intStep_number;
    Show_page();
}

// On the user 1 page the caret goes back where the user must type again: the name when it is missing, else the
// password, which the refusal emptied with its confirmation.
void frmDB_Initialisation::Focus_refused_entry(const Wizard_entries& entries)
{
    if (intStep_number == 2)
        (entries.name.isEmpty() ? txtName : txtPassword)->setFocus();
}

// Going back runs no check, so a half-filled page can be left. What was typed stays in its box and
// is checked when Next leaves that page again.
void frmDB_Initialisation::cmdPrevious_Click()
{
    if (intStep_number == FIRST_STEP)
        return;
    --intStep_number;
    Show_page();
}

// Reached only from the last step, so Next has already checked and tidied every page. Each failure
// path closes the databases before it ends the program with a verdict, and the completion page is
// reached only when nothing was thrown.
void frmDB_Initialisation::Finish()
{
    try {
        Create_new_installation(Entries());
    } catch (const ui::FatalVerdict& fatal) {
        Close_new_installation();
        ui::EndWithVerdict(fatal);
    } catch (const vb::RuntimeError& error) {
        // A settings line that could not be written says so before the error's own box.
        if (const auto* line_error = dynamic_cast<const Settings_line_error*>(&error))
            ui::ShowVerdict(line_error->verdict);
        Close_new_installation();
        ui::EndWithVerdict(ui::Fatal(error.Description(), WIZARD_CAPTION));
    } catch (const std::exception& error) {
        // The general case stands last, so it takes only what the two handlers before it do not.
        Close_new_installation();
        ui::EndWithVerdict(ui::Fatal(QString::fromLocal8Bit(error.what()), WIZARD_CAPTION));
    }
    Show_completion_page();
    Close_new_installation();
}

// Asks nothing itself; the question about quitting early belongs to Form_QueryUnload.
void frmDB_Initialisation::cmdQuit_Click()
{
    Unload();
}

// Only the answer No keeps the wizard open, by setting cancel to 1. Otherwise the user is told
// that the set-up can be finished later, and the program ends here rather than merely closing the
// form. After completion there is no question.
void frmDB_Initialisation::Form_QueryUnload(int& cancel, int /*unloadMode*/)
{
    if (blnCompleted)
        os::EndProgram(0);
    const int answer = ui::MsgBox("You have not yet completed setting up your databases. Quit anyway?",
                                  ui::vbCritical | ui::vbYesNo, WIZARD_CAPTION);
    if (answer == ui::vbNo) {
        cancel = 1;
        return;
    }
    ui::MsgBox("You can return to this wizard later to finish up database initialisation." + strNew_line +
                   " Until then, you will be unable to use the rest of Sheldara.",
               ui::vbInformation | ui::vbOKOnly, WIZARD_CAPTION);
    os::EndProgram(0);
}

void frmDB_Initialisation::cmdHelp_Click()
{
    Show_help(WIZARD_HELP_CONTEXT);
}

// Serves the three path boxes through the one dialog object CmnDlgPath, so every property is set
// anew on each call. The word passed in must end in a blank, because "database" is joined straight
// onto it.
void frmDB_Initialisation::Choose_path(QLineEdit* box, const QString& database_word)
{
    ui::Trap([&] {
        CmnDlgPath.DialogTitle = "Specify the location for the " + database_word + "database";
        // The overwrite prompt matters because Finish replaces a main or transactions file that
        // already exists at the chosen path. The other flags hide the read-only box, demand an
        // existing folder and turn down read-only files.
        CmnDlgPath.Flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist |
                           ui::cdlOFNNoReadOnlyReturn;
        CmnDlgPath.Filter = "Databases (*.mdb)|*.mdb";
        // Cleared so that a path chosen earlier, perhaps for another database, is not still there
        // after a cancel.
        CmnDlgPath.FileName.clear();
        const QString program_dir = os::ProgramDir();
        // Starts in the "database" folder beside the program when there is one, else in the
        // program's own folder. The plain joining relies on ProgramDir ending in a separator.
        CmnDlgPath.InitDir =
            QDir(program_dir + "database").exists() ? program_dir + "database" : QDir(program_dir).absolutePath();
        CmnDlgPath.ShowSave();
        // A cancelled dialog leaves the empty name, which empties the box.
        box->setText(CmnDlgPath.FileName);
    });
}

void frmDB_Initialisation::txtMain_DB_Click()
{
    Choose_path(txtMain_DB, " Main ");
}

void frmDB_Initialisation::txtTransaction_DB_Click()
{
    Choose_path(txtTransaction_DB, " Transactions ");
}

void frmDB_Initialisation::txtWorking_DB_Click()
{
    Choose_path(txtWorking_DB, " Working ");
}

// Reads the boxes at the moment of the click, so the summary shows what Finish would use.
void frmDB_Initialisation::txtCurrentSpecifications_Click()
{
    ui::MsgBox(Setup_summary(Entries()), ui::vbInformation | ui::vbOKOnly, "Current Specifications");
}

// Turns a left-button release on one of the four locked boxes into its click method. The event
// type is tested before the cast, since only then is the event known to be a mouse event. The base
// class still gets the event afterwards and decides whether it goes on to the box.
bool frmDB_Initialisation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == txtMain_DB)
            txtMain_DB_Click();
        else if (watched == txtTransaction_DB)
            txtTransaction_DB_Click();
        else if (watched == txtWorking_DB)
            txtWorking_DB_Click();
        else if (watched == txtCurrentSpecifications)
            txtCurrentSpecifications_Click();
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace sheld
