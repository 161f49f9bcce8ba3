/*
 * Runs the backup window from log-in to finished file. Loading claims the single copy, the first
 * activation runs the log-in start-up, and a click on the path box opens the save dialog that
 * fills it. The Backup button then takes that path through refusal, validation, creation, the
 * table copies and the catalogue, stopping at the first stage that fails or is declined. The file
 * work is done by the functions of Backup_file.h; this code adds the error traps, the message
 * boxes and the status line. Two flags keep the start-up to a single run and tell the unload
 * whether there is a session to end.
 */
#include "frmBackup.h"

#include "Backup_file.h"
#include "Help_context.h"

#include "Access_rights_constants.h"
#include "Area_codes.h"
#include "Help.h"
#include "Log_in_start_up.h"
#include "New_line.h"
#include "Sessions.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_copy.h"
#include "platform/ui/trap_without_transaction.h"

#include <algorithm>
#include <functional>

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace backup {

using namespace sheld;

namespace {
const QString STARTING = QStringLiteral("Starting Up ....");
const QString WAITING = QStringLiteral("Waiting for the name of the backup file");
const QString VALIDATING = QStringLiteral("Validating destination path...");
const QString CREATING = QStringLiteral("Creating destination database...");
const QString BUILDING = QStringLiteral("Building catalogue table...");
const QString DONE = QStringLiteral("Backup completed successfully");
const QString UNSUCCESSFUL = QStringLiteral("Backup unsuccessful. Please start over or exit by choosing Close.");

// The window keeps its size, so its status line is made wide enough for the longest status it will show.
int Status_line_width(const QLabel* line)
{
    // A new status text has to be added to this list as well, or it may be cut off in the fixed
    // window. The texts of the copies are taken from Table_copies.
    QStringList statuses = {STARTING, WAITING, VALIDATING, CREATING, BUILDING, DONE, UNSUCCESSFUL};
    for (const Table_copy& copy : Table_copies())
        statuses << copy.status;
    int widest = 0;
    for (const QString& status : statuses)
        widest = std::max(widest, line->fontMetrics().horizontalAdvance(status));
    const int indent = line->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;  // a framed label's own
    // With a widest text of 400 pixels, an x of 8 and a frame of 1, this gives 400 + 4 + 2 + 1 =
    // 407.
    return widest + indent + 2 * line->frameWidth() + 1;
}
} // namespace

frmBackup::frmBackup(QWidget* parent)
    : ui::Form(QStringLiteral("frmBackup"), parent)
{
    setWindowTitle(QStringLiteral("Sheldara : Backup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label1 = ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Backup to"));
    txtBackup_path = ui::New_control<QLineEdit>(this, QStringLiteral("txtBackup_path"));
    // The path can't be typed, only chosen. A line edit has no clicked signal, so the event filter
    // below turns a left click into the dialog.
    txtBackup_path->setReadOnly(true);
    txtBackup_path->setMinimumWidth(320);
    txtBackup_path->installEventFilter(this);
    cmdBackup = ui::New_button(this, QStringLiteral("cmdBackup"), QStringLiteral("Backup"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    pnlProgress = ui::New_control<QLabel>(this, QStringLiteral("pnlProgress"), STARTING);
    pnlProgress->setFrameShape(QFrame::Panel);
    pnlProgress->setFrameShadow(QFrame::Sunken);
    // Measured after the frame is set, because the width includes the frame.
    pnlProgress->setMinimumWidth(Status_line_width(pnlProgress));

    auto* path_row = new QHBoxLayout;
    path_row->addWidget(Label1);
    path_row->addWidget(txtBackup_path, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdBackup, cmdHelp, cmdClose})
        buttons->addWidget(button);
    auto* body = new QVBoxLayout(this);
    body->addLayout(path_row);
    body->addLayout(buttons);
    body->addWidget(pnlProgress);
    setTabOrder(txtBackup_path, cmdBackup);
    setTabOrder(cmdBackup, cmdHelp);
    setTabOrder(cmdHelp, cmdClose);

    SetHelpButton(cmdHelp);
    SetHelpContext(HELP_CONTEXT);
    connect(cmdBackup, &QPushButton::clicked, this, &frmBackup::cmdBackup_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmBackup::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBackup::cmdClose_Click);
    // Comes last, when the layout holds every control and the size hint is complete.
    setFixedSize(sizeHint());
}

// Defined here because the header only declares os::SingleInstance, and unique_ptr needs the
// complete type to delete it.
frmBackup::~frmBackup() = default;

bool frmBackup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBackup_path && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        txtBackup_path_Click();
    // The release is still passed on, after the dialog has closed.
    return ui::Form::eventFilter(watched, event);
}

void frmBackup::Set_status(const QString& text)
{
    pnlProgress->setText(text);
    // Painted at once: the stage that follows keeps the event loop busy, so an ordinary update
    // would show only after it.
    pnlProgress->repaint();
}

void frmBackup::Form_Load()
{
    strNew_line = CR_LF;
    // The claim is kept in a member, so it is held as long as the window exists.
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Backup"),
        ui::Fatal(QStringLiteral("Another copy of Backup is already running."), QStringLiteral("Backup")));
    blnFirst_activation = true;
}

void frmBackup::Form_Activate()
{
    if (!blnFirst_activation || start_up_begun_)
        return;
    // Set before the log-in, while blnFirst_activation is cleared only after it. In between, a
    // further activation returns above, and an unload still sees a start-up that has not finished.
    start_up_begun_ = true;
    // Both databases are held exclusively for the whole run, so nobody changes them while they are copied.
    Run_log_in_start_up({.right = RIGHT_BACKUP,
                         .refusal = ui::Fatal(QStringLiteral("You are not authorised to use this backup utility."),
                                              QStringLiteral("Security Violation")),
                         .area = AREA_BACKUP,
                         .exclusive = true,
                         .error_icon = ui::ErrorIcon::None},
                        this);
    blnFirst_activation = false;
    Set_status(WAITING);
}

void frmBackup::Form_Unload(int& cancel)
{
    (void)cancel;
    // Before the start-up has finished there is no session row to end and no backup file to let
    // go.
    if (blnFirst_activation)
        return;
    // Trapped on its own, so that an error in ending the session does not keep the backup file
    // open.
    ui::Trap([] { Log_session_end(); }, ui::ErrorIcon::None);
    Close_backup_database();
}

void frmBackup::txtBackup_path_Click()
{
    // The dialog waits for the user, so outside any transaction.
    ui::TrapWithoutTransaction(
        [this] {
            MyDialogue.DialogTitle = QStringLiteral("Backup Database To:");
            MyDialogue.Filter = QStringLiteral("Databases (*.mdb)|*.mdb");
            MyDialogue.FileName = txtBackup_path->text();
            // Ask before overwriting, hide the read-only box, the folder must exist, refuse a read-only file.
            MyDialogue.Flags = 34822;
            // A cancelled dialog leaves the earlier path in the box.
            if (MyDialogue.ShowSave())
                txtBackup_path->setText(MyDialogue.FileName);
        },
        ui::ErrorIcon::None);
}

void frmBackup::cmdBackup_Click()
{
    const QString path = txtBackup_path->text().trimmed();
    if (path.isEmpty()) {
        ui::MsgBox(QStringLiteral("Enter backup path"), ui::vbExclamation, QStringLiteral("Backup"));
        return;
    }
    // Each stage under the error trap; Retry runs the whole stage again, Cancel leaves the run where it failed.
    bool go_on = false;
    // True only if the work ran without a trapped error and itself returned true. A declined
    // replacement raises no error, yet go_on is false and the run stops. Retry sets go_on anew.
    const auto stage = [&](const std::function<bool()>& work) {
        return ui::TrapWithoutTransaction([&] { go_on = work(); }) && go_on;
    };
    std::optional<ui::Verdict> refusal;
    // Must come before validation, which may delete the file at the path: a system database named
    // there has to be turned away first.
    if (!ui::TrapWithoutTransaction([&] { refusal = System_path_refusal(path); }))
        return;
    if (refusal) {
        ui::ShowVerdict(*refusal);
        Set_status(UNSUCCESSFUL);
        return;
    }
    if (!stage([&] { return Validate_destination(path); }))
        return;
    if (!stage([&] {
            Set_status(CREATING);
            Create_backup_database(path);
            return true;
        }))
        return;
    if (!Copy_tables(path))
        return;
    // Runs after all the copies, since the catalogue records their row counts and its finish flag
    // marks the backup as complete.
    if (!stage([&] {
            Set_status(BUILDING);
            Build_catalogue();
            return true;
        }))
        return;
    Set_status(DONE);
    ui::MsgBox(DONE, ui::vbInformation, QStringLiteral("Backup"));
}

bool frmBackup::Validate_destination(const QString& path)
{
    Set_status(VALIDATING);
    const QFileInfo file(path);
    // QFileInfo::exists follows links and is false for a link whose target is gone, so the link
    // test makes such a path count as taken.
    if (!file.exists() && !file.isSymLink())
        return true;
    if (ui::ShowVerdict(Replace_question()) != ui::vbYes) {
        ui::ShowVerdict(Replace_declined());
        Set_status(UNSUCCESSFUL);
        return false;
    }
    // The program's own hold on a file written earlier in this run goes first.
    Close_backup_database();
    // This inner trap lets Retry repeat the deletion alone, without asking the question again.
    // Cancel gives false, which ends the run.
    return ui::TrapWithoutTransaction([&] { Delete_existing_file(path); });
}

bool frmBackup::Copy_tables(const QString& path)
{
    for (const Table_copy& copy : Table_copies()) {
        // One trap for each table: Retry repeats only the table that failed, and those already
        // copied stay as they are.
        const bool copied = ui::TrapWithoutTransaction([&] {
            Set_status(copy.status);
            Copy_table(copy, path);
        });
        if (!copied)
            return false;
    }
    return true;
}

void frmBackup::cmdHelp_Click()
{
    Show_help(HELP_CONTEXT);
}

void frmBackup::cmdClose_Click()
{
    Unload();
}

} // namespace backup
