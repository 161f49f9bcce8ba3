/*
 * Runs the restore window, from the access code to the session row written at unloading. The
 * restore button finishes any interrupted replacement, checks the paths, opens the backup, builds
 * the new databases in building files and only then replaces the old pair. Each stage runs under
 * ui::TrapWithoutTransaction, which gives false when the user cancels an error; a refusal or a
 * stop comes back as a verdict and is shown as a box. The building files are deleted at the end
 * unless a recorded replacement still needs them.
 */
#include "frmRestore.h"

#include "Backup_source.h"
#include "Help_context.h"
#include "Restore_steps.h"

#include "Help.h"
#include "Login_context.h"
#include "Pair_replacement.h"
#include "Settings_line_error.h"
#include "Password_prompt.h"

#include "platform/ui/bold_frame_caption.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_copy.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/date_functions.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace restore {

using namespace sheld;

namespace {
const QString UNSUCCESSFUL = QStringLiteral("Restore unsuccessfull. Please try again or choose Close to exit.");
const QString DATABASES_FILTER = QStringLiteral("Databases (*.mdb)|*.mdb");

// A settings file that cannot be written says so before the error's own box.
void Show_settings_failure(const std::function<void()>& writing)
{
    try {
        writing();
    } catch (const Settings_line_error& error) {
        ui::ShowVerdict(error.verdict);
        // Thrown on so that the trap around the call still sees the failure; swallowed here, it
        // would pass for a written settings file.
        throw;
    }
}

// Whether the new files are this restore's again after a replacement that did not go through: true unless one of
// them has been moved, when the recorded replacement keeps them for the next opening of the pair to finish.
bool Drop_unstarted_replacement()
{
    try {
        return Abandon_unstarted_pair_replacement();
    } catch (const vb::RuntimeError&) {
        // When the record cannot be dropped, the new files count as still needed. The caller then
        // keeps them, as deleting them could take away what the record names.
        return false;
    }
}

} // namespace

frmRestore::frmRestore(QWidget* parent)
    : ui::Form(QStringLiteral("frmRestore"), parent)
{
    setWindowTitle(QStringLiteral("Sheldara : Restore"));
    Label1 = ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Source file"));
    txtSource_file = ui::New_control<QLineEdit>(this, QStringLiteral("txtSource_file"));
    Frame1 = ui::New_control<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Destinations"));
    Label3 = ui::New_control<QLabel>(Frame1, QStringLiteral("Label3"), QStringLiteral("Transactions"));
    Label4 = ui::New_control<QLabel>(Frame1, QStringLiteral("Label4"), QStringLiteral("Main"));
    // Slots 1 and 2 alone are filled, and slot 0 stays null. Both boxes carry the same object
    // name, so the Index property tells them apart.
    for (int i : {1, 2}) {
        txtDestination_Path[std::size_t(i)] = ui::New_control<QLineEdit>(Frame1, QStringLiteral("txtDestination_Path"));
        txtDestination_Path[std::size_t(i)]->setProperty("Index", i);
        // QLineEdit has no clicked signal, so a click on a path box is caught in eventFilter.
        txtDestination_Path[std::size_t(i)]->installEventFilter(this);
    }
    ui::Make_caption_bold(Frame1);
    txtSource_file->installEventFilter(this);
    cmdRestore = ui::New_button(this, QStringLiteral("cmdRestore"), QStringLiteral("Restore"));
    cmdInfo = ui::New_button(this, QStringLiteral("cmdInfo"), QStringLiteral("Catalog Info"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    pnlProgress_description =
        ui::New_control<QLabel>(this, QStringLiteral("pnlProgress_description"), QStringLiteral("Starting up"));
    pnlProgress_description->setFrameShape(QFrame::Panel);
    pnlProgress_description->setFrameShadow(QFrame::Sunken);
    pnlProgress_percentage = ui::New_control<QProgressBar>(this, QStringLiteral("pnlProgress_percentage"));
    pnlProgress_percentage->setRange(0, 100);
    pnlProgress_percentage->setValue(0);

    auto* destinations = new QGridLayout(Frame1);
    destinations->addWidget(Label3, 0, 0);
    destinations->addWidget(txtDestination_Path[1], 0, 1);
    destinations->addWidget(Label4, 1, 0);
    destinations->addWidget(txtDestination_Path[2], 1, 1);
    auto* left = new QGridLayout;
    left->addWidget(Label1, 0, 0);
    left->addWidget(txtSource_file, 0, 1);
    left->addWidget(Frame1, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdRestore, cmdInfo, cmdHelp, cmdClose})
        buttons->addWidget(button);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto* body = new QVBoxLayout(this);
    body->addLayout(top);
    body->addWidget(pnlProgress_description);
    body->addWidget(pnlProgress_percentage);
    setMinimumWidth(480);
    // Tab goes through the controls in the order the window was laid out in, not the order on the screen.
    const QList<QWidget*> tab_order = {txtSource_file, cmdHelp,  cmdClose, cmdRestore, cmdInfo, txtDestination_Path[2],
                                       txtDestination_Path[1]};
    // setTabOrder links two controls at a time, so the seven in the list need six calls, starting
    // from index 1.
    for (qsizetype i = 1; i < tab_order.size(); ++i)
        setTabOrder(tab_order[i - 1], tab_order[i]);

    SetHelpButton(cmdHelp);
    SetHelpContext(HELP_CONTEXT);
    connect(cmdRestore, &QPushButton::clicked, this, &frmRestore::cmdRestore_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &frmRestore::cmdInfo_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmRestore::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRestore::cmdClose_Click);
}

// Defined here because the header only declares os::SingleInstance, and the unique_ptr needs its
// full type to delete it.
frmRestore::~frmRestore() = default;

bool frmRestore::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which holds for mouse events only. Other buttons do not
    // open a dialogue.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == txtSource_file)
            txtSource_file_Click();
        else if (watched == txtDestination_Path[1])
            txtDestination_Path_Click(1);
        else if (watched == txtDestination_Path[2])
            txtDestination_Path_Click(2);
    }
    // The event is passed on after the dialogue, so the box still handles its own mouse release.
    return ui::Form::eventFilter(watched, event);
}

void frmRestore::Set_status(const QString& text)
{
    pnlProgress_description->setText(text);
    // Drawn at once: a restore runs inside the button's click without returning to the event loop,
    // so a changed text alone would not show in time.
    pnlProgress_description->repaint();
}

void frmRestore::Form_Load()
{
    // Kept in a member, so the claim lasts as long as the window does.
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Restore"),
        ui::Fatal(QStringLiteral("Another copy of Restore is already running."), QStringLiteral("Restore")));
    blnFirst_activation = true;
}

void frmRestore::Form_Activate()
{
    // Two flags are needed. start_up_begun_ is set before the prompt and stops a second one;
    // blnFirst_activation stays true until the prompt has returned, and Form_Unload reads it to
    // tell whether a session began.
    if (!blnFirst_activation || start_up_begun_)
        return;
    start_up_begun_ = true;
    Prompt_for_password(true, this, Prompt_place::Centred_on);
    strUser_name = QStringLiteral("Unknown");
    dtmTime_in = vb::Now();
    blnFirst_activation = false;
}

void frmRestore::txtSource_file_Click()
{
    MyDialogue.DialogTitle = QStringLiteral("Restore Database From:");
    MyDialogue.Filter = DATABASES_FILTER;
    // The file and its folder must exist; the read-only box is hidden.
    MyDialogue.Flags = 6148;
    MyDialogue.FileName = txtSource_file->text();
    // A cancelled dialogue leaves the path in the box as it was.
    if (MyDialogue.ShowOpen())
        txtSource_file->setText(MyDialogue.FileName);
}

void frmRestore::txtDestination_Path_Click(int index)
{
    QLineEdit* box = txtDestination_Path[std::size_t(index)];
    MyDialogue.DialogTitle =
        index == 1 ? QStringLiteral("Restore Transaction Portion To:") : QStringLiteral("Restore Main Portion to:");
    MyDialogue.Filter = DATABASES_FILTER;
    // Ask before overwriting, hide the read-only box, the folder must exist, refuse a read-only file.
    MyDialogue.Flags = 34822;
    MyDialogue.FileName = box->text();
    // The default extension is emptied for this dialogue only and put back afterwards, cancelled
    // or not, because the source dialogue uses the same MyDialogue.
    const QString extension = MyDialogue.DefaultExt;
    MyDialogue.DefaultExt.clear();
    if (MyDialogue.ShowSave())
        box->setText(MyDialogue.FileName);
    MyDialogue.DefaultExt = extension;
}

Restore_paths frmRestore::Paths() const
{
    // The order is that of the struct's fields: source, transactions (box 1), main (box 2).
    // Swapping the two boxes would build each database at the other's destination.
    return {txtSource_file->text(), txtDestination_Path[1]->text(), txtDestination_Path[2]->text()};
}

void frmRestore::cmdInfo_Click()
{
    Set_status(QStringLiteral("Loading catalogue information"));
    const QString source = txtSource_file->text();
    if (source.isEmpty()) {
        ui::MsgBox(QStringLiteral("Specify the file that contains the backup."), ui::vbExclamation,
                   QStringLiteral("Error : Missing Information"));
    } else {
        std::optional<ui::Verdict> refusal;
        ui::Verdicts boxes;
        // The trap only collects the results, and the boxes are shown after it. The catalogue is
        // read only when the backup file opened without a refusal, so either refusal or boxes is
        // filled, not both.
        if (!ui::TrapWithoutTransaction([&] {
                refusal = Open_backup_file(source);
                if (!refusal)
                    boxes = Catalogue_info();
            }))
            return;
        if (refusal)
            ui::ShowVerdict(*refusal);
        ui::ShowVerdicts(boxes);
    }
    Set_status(QString());
}

void frmRestore::cmdRestore_Click()
{
    Set_status(QStringLiteral("Preparing to launch Restore Operation"));
    const Restore_paths paths = Paths();
    QString working_path;
    // A restore that was killed while it replaced the databases is finished before anything else is looked at.
    if (!ui::TrapWithoutTransaction([&] {
            // Must come before the working path is read, because finishing a replacement can
            // rewrite the settings file that names it.
            Show_settings_failure([] { Finish_pair_replacement(); });
            working_path = Working_path_to_keep_clear();
        }))
        return;
    // Checked before the backup is opened and before any file is created, so a refusal here needs
    // no tidying up.
    if (const auto refusal = Path_refusal(paths, working_path)) {
        ui::ShowVerdict(*refusal);
        Set_status(UNSUCCESSFUL);
        return;
    }
    std::optional<ui::Verdict> missing_table;
    if (!ui::TrapWithoutTransaction([&] { missing_table = Open_backup_file(paths.source); }))
        return;
    if (missing_table) {
        ui::ShowVerdict(*missing_table);
        Set_status(UNSUCCESSFUL);
        return;
    }
    // Chosen once, outside the trap, so every Retry builds at the same paths and the tidying at
    // the end knows which files to remove.
    const Building_files building = New_building_files(paths, working_path);
    bool built = false;
    // The whole build is one step of the trap: Retry creates the databases anew and starts over.
    bool ran = ui::TrapWithoutTransaction([&] {
        // Inside the trap, so a Retry runs it again before it builds.
        Remove_abandoned_building_files(paths, working_path);
        built = Build(paths, building);
    });
    // Three outcomes are kept apart: ran is false after a cancelled error, built is false after a
    // stop that Build has already shown, and handed_over says who owns the building files.
    bool handed_over = false;
    bool restored = false;
    if (ran && built) {
        // A cancelled replacement clears ran as well, so it is treated below like a cancelled
        // build.
        ran = restored = Replace_old_pair(paths, building, handed_over);
        if (restored) {
            pnlProgress_percentage->setValue(100);
            ui::MsgBox(QStringLiteral("Databases restored successfully."), ui::vbInformation, QStringLiteral("Restore"));
        }
    }
    // A build that stopped at a bad row has ran true and restored false, and so gets the
    // unsuccessful text.
    if (ran)
        Set_status(restored ? QStringLiteral("Restoration successfull") : UNSUCCESSFUL);
    pnlProgress_percentage->setValue(0);
    // Closed before the files are removed, since a build that stopped or was cancelled leaves its
    // databases open.
    Close_restore_files();
    // Once handed over, the files may hold the only copy that the recorded replacement can still
    // move into place, so they are kept.
    if (!handed_over)
        Remove_building_files(building);
}

bool frmRestore::Replace_old_pair(const Restore_paths& paths, const Building_files& building, bool& handed_over)
{
    // The databases have to be closed before their files can be moved.
    Close_restore_files();
    Set_status(QStringLiteral("Updating database locations..."));
    // Settled under a trap of its own, so a Retry of the moves does not show the default path
    // warning again. If that first trap is cancelled, the && keeps the moves from starting.
    QString working_path;
    // Retry tries the moves and the settings file again, never the build: the record names the new files.
    const bool replaced =
        ui::TrapWithoutTransaction([&] { working_path = ui::ShowRuling(Working_path_for_settings()); }) &&
        ui::TrapWithoutTransaction([&] {
            Show_settings_failure([&] { Move_new_databases_into_place(paths, building, working_path); });
        });
    // Asked after success and failure alike. If no file has been moved, the record is dropped and
    // the caller may delete the new files; if one has, they stay for the replacement to finish.
    handed_over = !Drop_unstarted_replacement();
    return replaced;
}

bool frmRestore::Build(const Restore_paths& paths, const Building_files& building)
{
    // The steps know nothing of the window; these two callbacks are their only way to its status
    // line and bar.
    const Restore_display display{[this](const QString& text) { Set_status(text); },
                                  [this](int percent) { pnlProgress_percentage->setValue(percent); }};
    // A retried run starts again from the opening of the backup file, which the failed run may have closed.
    if (!dbBackup.IsOpen())
        if (const auto missing = Open_backup_file(paths.source)) {
            ui::ShowVerdict(*missing);
            // A missing table is an answer and not an error, so the trap ends normally and offers
            // no Retry.
            return false;
        }
    // Retry would meet the same bad row again, so a stop is shown here and returned as false
    // instead of being thrown.
    if (const auto stop = Build_new_databases(paths, building, display)) {
        ui::ShowVerdict(*stop);
        return false;
    }
    return true;
}

void frmRestore::Form_Unload(int& cancel)
{
    (void)cancel;
    // Closes dbTransactions too, which Write_restore_session opens again on the database named by
    // the settings file.
    Close_restore_files();
    // Still true when the access code prompt was never completed: there was no session, and
    // dtmTime_in is not set.
    if (blnFirst_activation)
        return;
    Write_restore_session(dtmTime_in);
}

void frmRestore::cmdHelp_Click()
{
    Show_help(HELP_CONTEXT);
}

void frmRestore::cmdClose_Click()
{
    // Leaves by way of Unload, so that Form_Unload closes the files and writes the session row.
    Unload();
}

} // namespace restore
