/*
 * Runs the compaction program's window. Form_Load claims the single running copy and arms the
 * first activation, and Form_Activate then asks for the access code once. After that OK reads the
 * chosen option: Main and Transactions go through Compact, while Work deletes the working database
 * directly. Paths are read from the settings file at each press, so a changed setting takes effect
 * without a restart.
 */
#include "frmDbmend.h"

#include "Compaction.h"
#include "Help_context.h"

#include "Help.h"
#include "New_line.h"
#include "Set_new_line.h"
#include "Password_prompt.h"
#include "Settings_file.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_copy.h"
#include "platform/ui/trap_without_transaction.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dbmend {

using namespace sheld;

frmDbmend::frmDbmend(QWidget* parent)
    : ui::Form(QStringLiteral("frmDbmend"), parent)
{
    setWindowTitle(QStringLiteral("Sheldara Dbmend"));
    Frame1 = ui::New_control<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Choose the database to Dbmend"));
    // The three options share Frame1 as parent, which makes Qt keep at most one of them checked.
    optMain = ui::New_control<QRadioButton>(Frame1, QStringLiteral("optMain"), QStringLiteral("Main"));
    optTransactions =
        ui::New_control<QRadioButton>(Frame1, QStringLiteral("optTransactions"), QStringLiteral("Transactions"));
    optWork = ui::New_control<QRadioButton>(Frame1, QStringLiteral("optWork"), QStringLiteral("Work"));
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* option : {optMain, optTransactions, optWork})
        options->addWidget(option);

    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // Enter anywhere in the window presses OK.
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdOK, cmdHelp, cmdClose})
        buttons->addWidget(button);
    auto* body = new QVBoxLayout(this);
    body->addWidget(Frame1, 1);
    body->addLayout(buttons);
    setTabOrder(cmdOK, cmdHelp);
    setTabOrder(cmdHelp, cmdClose);
    // Links the buttons to the options, so Tab goes from OK through Help and Close to Main.
    setTabOrder(cmdClose, optMain);

    SetHelpButton(cmdHelp);
    SetHelpContext(HELP_CONTEXT);
    connect(cmdOK, &QPushButton::clicked, this, &frmDbmend::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDbmend::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDbmend::cmdClose_Click);
    cmdOK->setFocus();
}

// Defined here because the header only declares os::SingleInstance, and unique_ptr needs the whole
// type to delete it.
frmDbmend::~frmDbmend() = default;

void frmDbmend::Form_Load()
{
    // Must precede the claim below, whose message is built with strNew_line.
    Set_new_line();
    // The claim is kept in a member, so it lasts as long as the window does.
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Dbmend"),
        ui::Fatal(QStringLiteral("Another copy of this Dbmend utility is already running.") + strNew_line +
                      QStringLiteral(" Please use this other copy instead."),
                  QStringLiteral("Aborting")));
    blnFirst_activation = true;
}

void frmDbmend::Form_Activate()
{
    // Skips activations before Form_Load has run, after the code was accepted, and while the
    // prompt is still open.
    if (!blnFirst_activation || start_up_begun_)
        return;
    // Set before the prompt opens, since the prompt can activate this window again while it runs.
    start_up_begun_ = true;
    // Two refused codes end the program; nothing else is read at start.
    Prompt_for_password(true, this, Prompt_place::Centred_on);
    blnFirst_activation = false;
}

void frmDbmend::cmdOK_Click()
{
    if (optTransactions->isChecked()) {
        Compact(LOGSCOPE_DB_PATH_KEY, QStringLiteral("Transactions"));
    } else if (optMain->isChecked()) {
        Compact(SHELD_DB_PATH_KEY, QStringLiteral("Main"));
    } else if (optWork->isChecked()) {
        std::optional<ui::Verdict> refusal;
        // When the trap reports failure, no verdict follows; otherwise a refusal takes the place
        // of the success message.
        if (ui::TrapWithoutTransaction(
                [&] { refusal = Delete_working_database(Read_config_value(WORKING_PATH_KEY)); }))
            ui::ShowVerdict(refusal ? *refusal : Working_database_done());
    } else {
        // The constructor checks no option, so OK pressed straight after the start ends up here.
        ui::MsgBox(QStringLiteral("Please select the database to chkimise."), ui::vbExclamation,
                   QStringLiteral("chkimise Database"));
    }
}

void frmDbmend::Compact(const QString& key, const QString& name)
{
    QString database_path;
    QString working_path;
    // Both paths are read under the trap before any work begins; if either read fails, nothing is
    // compacted.
    if (!ui::TrapWithoutTransaction([&] {
            database_path = Read_config_value(key);
            working_path = Read_config_value(WORKING_PATH_KEY);
        }))
        return;
    ui::Verdict verdict;
    {
        // The inner block ends the hourglass before the verdict box opens, so the user does not
        // answer it under a busy cursor.
        ui::Hourglass hourglass;
        verdict = Compact_database(database_path, name, working_path);
    }
    ui::ShowVerdict(verdict);
}

void frmDbmend::cmdHelp_Click()
{
    Show_help(HELP_CONTEXT);
}

void frmDbmend::cmdClose_Click()
{
    Unload();
}

} // namespace dbmend
