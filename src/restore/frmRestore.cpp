#include "frmRestore.h"

#include "Backup_source.h"
#include "Help_context.h"
#include "Restore_steps.h"

#include "Help.h"
#include "Login_context.h"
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
    for (int i : {1, 2}) {
        txtDestination_Path[std::size_t(i)] = ui::New_control<QLineEdit>(Frame1, QStringLiteral("txtDestination_Path"));
        txtDestination_Path[std::size_t(i)]->setProperty("Index", i);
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

    SetHelpButton(cmdHelp);
    SetHelpContext(HELP_CONTEXT);
    connect(cmdRestore, &QPushButton::clicked, this, &frmRestore::cmdRestore_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &frmRestore::cmdInfo_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmRestore::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRestore::cmdClose_Click);
}

frmRestore::~frmRestore() = default;

bool frmRestore::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == txtSource_file)
            txtSource_file_Click();
        else if (watched == txtDestination_Path[1])
            txtDestination_Path_Click(1);
        else if (watched == txtDestination_Path[2])
            txtDestination_Path_Click(2);
    }
    return ui::Form::eventFilter(watched, event);
}

void frmRestore::Set_status(const QString& text)
{
    pnlProgress_description->setText(text);
    pnlProgress_description->repaint();
}

void frmRestore::Form_Load()
{
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Restore"),
        ui::Fatal(QStringLiteral("Another copy of Restore is already running."), QStringLiteral("Restore")));
    blnFirst_activation = true;
}

void frmRestore::Form_Activate()
{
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
    const QString extension = MyDialogue.DefaultExt;
    MyDialogue.DefaultExt.clear();
    if (MyDialogue.ShowSave())
        box->setText(MyDialogue.FileName);
    MyDialogue.DefaultExt = extension;
}

Restore_paths frmRestore::Paths() const
{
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
    if (const auto refusal = Path_refusal(paths)) {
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
    bool restored = false;
    // The whole restore is one step of the trap: Retry creates the databases anew and starts over.
    const bool ran = ui::TrapWithoutTransaction([&] { restored = Run_restore(paths); });
    if (ran)
        Set_status(restored ? QStringLiteral("Restoration successfull") : UNSUCCESSFUL);
    pnlProgress_percentage->setValue(0);
    Close_restore_files();
    Remove_building_files(paths);
}

bool frmRestore::Run_restore(const Restore_paths& paths)
{
    const Restore_display display{[this](const QString& text) { Set_status(text); },
                                  [this](int percent) { pnlProgress_percentage->setValue(percent); }};
    // A retried run starts again from the opening of the backup file, which the failed run may have closed.
    if (!dbBackup.IsOpen())
        if (const auto missing = Open_backup_file(paths.source)) {
            ui::ShowVerdict(*missing);
            return false;
        }
    if (const auto stop = Build_new_databases(paths, display)) {
        ui::ShowVerdict(*stop);
        return false;
    }
    // Only a restore that has built both databases whole replaces the old ones.
    Move_new_databases_into_place(paths);
    Set_status(QStringLiteral("Updating database locations..."));
    const ui::Ruling<QString> working_path = Working_path_for_settings();
    Update_settings_file(ui::ShowRuling(working_path), paths);
    pnlProgress_percentage->setValue(100);
    ui::MsgBox(QStringLiteral("Databases restored successfully."), ui::vbInformation, QStringLiteral("Restore"));
    return true;
}

void frmRestore::Form_Unload(int& cancel)
{
    (void)cancel;
    Close_restore_files();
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
    Unload();
}

} // namespace restore
