/*
 * Builds the console window and carries a statement from its text box to the result window.
 * Execute strips the text, checks it, runs it and shows the result, each step going on only if the
 * one before succeeded. The checked form travels in strChecked_SQL, the result in the global
 * rsSQL_result. Form_Load must come before the first activation, because it sets the flag that
 * lets the log-in start. Closing the window writes the end of the session only if that log-in was
 * completed.
 */
#include "frmDirect_SQL.h"

#include "Help_contexts.h"
#include "Statement_check.h"
#include "Statement_run.h"
#include "frmSQL_results.h"

#include "Access_rights_constants.h"
#include "Area_codes.h"
#include "Help.h"
#include "Log_in_start_up.h"
#include "New_line.h"
#include "Set_new_line.h"
#include "Sessions.h"
#include "Text_files.h"
#include "Text_printing.h"
#include "User_statement_progress.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/classic_font.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer_canvas.h"
#include "platform/ui/single_copy.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/ui/twips_placement.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>

namespace querydesk {

namespace {

// Description and pattern alternate between the bars, so FilterIndex 1 below selects *.sql.
const QString STATEMENT_FILES = QStringLiteral("Sql Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt");
constexpr int PANEL_HEIGHT = 780;   // twips

} // namespace

frmDirect_SQL::frmDirect_SQL(QWidget* parent) : ui::Form(QStringLiteral("frmDirect_SQL"), parent)
{
    setWindowTitle(QStringLiteral("Direct SQL"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);

    menuBar = new QMenuBar(this);
    mnuFile = ui::New_menu(menuBar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuOpen = ui::New_menu_item(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("Open"));
    mnuSave = ui::New_menu_item(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("Save"));
    mnuFile->addSeparator();
    mnuBuild_sql = ui::New_menu_item(mnuFile, QStringLiteral("mnuBuild_sql"), QStringLiteral("Build SQL"));
    mnuFile->addSeparator();
    mnuPrint = ui::New_menu_item(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("Print"));
    mnuFile->addSeparator();
    mnuHelp = ui::New_menu_item(mnuFile, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    mnuFile->addSeparator();
    mnuClose = ui::New_menu_item(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("Close"));

    txtSQL = ui::New_control<QPlainTextEdit>(this, QStringLiteral("txtSQL"));
    txtSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSQL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSQL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont text_font(QStringLiteral("Times New Roman"));
    text_font.setPointSizeF(11.25);
    txtSQL->setFont(text_font);
    // The box opens with the word that every accepted statement must start with, and the cursor's
    // next line ready below it.
    Set_statement_text(QStringLiteral("SELECT") + sheld::CR_LF);

    SSPanel1 = ui::New_control<QWidget>(this, QStringLiteral("SSPanel1"));
    cmdExecute = ui::New_button(SSPanel1, QStringLiteral("cmdExecute"), QStringLiteral("Execute"));
    cmdHelp = ui::New_button(SSPanel1, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(SSPanel1, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    const QFont button_font = ui::Bold_sans_serif();
    // Positions in twips: Execute at 315, Help at 315 + 2295 = 2610, Close at 2610 + 2340 = 4950.
    int left = 315;
    for (QPushButton* button : {cmdExecute, cmdHelp, cmdClose}) {
        button->setFont(button_font);
        // Qt lets Enter press an auto-default button in a dialog; these three are taken out of
        // that.
        button->setAutoDefault(false);
        ui::Place(button, left, 135, 1230, 465);
        left += left == 315 ? 2295 : 2340;
    }
    setTabOrder(txtSQL, cmdExecute);
    setTabOrder(cmdExecute, cmdHelp);
    setTabOrder(cmdHelp, cmdClose);

    SetCancelButton(cmdClose);
    SetHelpButton(cmdHelp);
    SetHelpContext(HELP_DIRECT_SQL);
    // The menu bar's height is added on top, so that the text box and the panel share the full
    // 4605 twips.
    resize(ui::Pixels_across(this, 6720), ui::Pixels_down(this, 4605) + menuBar->sizeHint().height());

    connect(cmdExecute, &QPushButton::clicked, this, &frmDirect_SQL::cmdExecute_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDirect_SQL::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDirect_SQL::cmdClose_Click);
    connect(mnuOpen, &QAction::triggered, this, &frmDirect_SQL::mnuOpen_Click);
    connect(mnuSave, &QAction::triggered, this, &frmDirect_SQL::mnuSave_Click);
    // Build SQL, Help and Close click their buttons instead of calling the handlers, so menu and
    // button take the same path, and a disabled button would stop both.
    connect(mnuBuild_sql, &QAction::triggered, cmdExecute, &QPushButton::click);
    connect(mnuPrint, &QAction::triggered, this, &frmDirect_SQL::mnuPrint_Click);
    connect(mnuHelp, &QAction::triggered, cmdHelp, &QPushButton::click);
    connect(mnuClose, &QAction::triggered, cmdClose, &QPushButton::click);
}

frmDirect_SQL::~frmDirect_SQL() = default;

// The Qt text box separates lines with LF alone, while checking, saving and printing work with CR
// LF. This method and Set_statement_text are the two places where the whole text is converted.
QString frmDirect_SQL::Statement_text() const
{
    return sheld::With_CR_LF(txtSQL->toPlainText());
}

void frmDirect_SQL::Set_statement_text(const QString& text)
{
    txtSQL->setPlainText(sheld::With_LF(text));
}

// ---- Start and end ----

void frmDirect_SQL::Form_Load()
{
    // The claim is held in a member, so it lasts as long as the window does.
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Querydesk"),
        ui::Fatal(QStringLiteral("Another copy of this Sheldara Query facility is already running."),
                  QStringLiteral("Direct SQL")));
    blnFirst_activation = true;
}

// Acts on the first activation after Form_Load only; later ones find the flag cleared and do
// nothing.
bool frmDirect_SQL::FirstActivation()
{
    if (blnFirst_activation)
        Run_start_up();
    return true;
}

void frmDirect_SQL::Run_start_up()
{
    // Cleared before the log-in, not after it: the log-in can take the focus and give it back, and
    // that new activation must not start a second log-in.
    blnFirst_activation = false;
    sheld::Set_new_line();
    sheld::Run_log_in_start_up(
        {.right = sheld::RIGHT_QUERYING,
         .refusal = ui::Fatal(QStringLiteral("You are not authorised to carry out querying operations."),
                              QStringLiteral("Security violation")),
         .area = sheld::AREA_QUERY},
        this);
    // Reached only when the log-in returns normally. Form_Unload relies on this to know that there
    // is a session to end.
    blnStarted = true;
}

void frmDirect_SQL::Form_Unload(int& cancel)
{
    (void)cancel;
    // Only a started run has a session row to close.
    if (blnStarted)
        ui::Trap([] { sheld::Log_session_end(); });
}

// ---- Execute ----

void frmDirect_SQL::cmdExecute_Click()
{
    bool may_run = false;
    // An error raised in the trap ends the run here; a refused statement returns normally and is
    // told apart by may_run.
    if (!ui::TrapWithoutTransaction([this, &may_run] {
            Set_statement_text(Strip_leading_blanks(Statement_text()));
            may_run = Check_SQL();
        }))
        return;
    if (!may_run)
        return;
    {
        // The inner block ends the progress display before the result window opens, which sets up
        // its own for each page it reads.
        const sheld::User_statement_progress progress(this);
        if (!ui::ShowRuling(Run_SQL(strChecked_SQL)))
            return;
    }
    ui::TrapWithoutTransaction([this] { Show_SQL_result(); });
}

// Stores the checked form even when it is refused, so Checked_SQL() gives the statement last
// checked, not the one last run.
bool frmDirect_SQL::Check_SQL()
{
    strChecked_SQL = Checked_statement(Statement_text());
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // argument.
    if (const auto refusal = querydesk::Check_SQL(strChecked_SQL)) {
        ui::ShowVerdict(*refusal);
        return false;
    }
    return true;
}

// Expects rsSQL_result to hold the result of a run that succeeded. A result without rows gets a
// box and no window, because the window moves to the last record while it loads and needs at least
// one.
void frmDirect_SQL::Show_SQL_result()
{
    ui::SetMousePointer(ui::vbHourglass);
    if (const auto empty = Empty_result_verdict(rsSQL_result)) {
        // Back to the normal pointer before the box waits for the user.
        ui::SetMousePointer(ui::vbDefault);
        ui::ShowVerdict(*empty);
        return;
    }
    try {
        frmSQL_results results(this);
        // Load fills the grid with the first page before exec shows the window and waits for it to
        // close.
        results.Load();
        results.exec();
    } catch (...) {
        // Loading can fail, for example with Overflow on too many pages. The pointer is restored
        // and the error passed on to the trap in cmdExecute_Click.
        ui::SetMousePointer(ui::vbDefault);
        throw;
    }
    ui::SetMousePointer(ui::vbDefault);
}

// ---- Help and close ----

void frmDirect_SQL::cmdHelp_Click()
{
    sheld::Show_help(HELP_DIRECT_SQL);
}

void frmDirect_SQL::cmdClose_Click()
{
    Unload();
}

// ---- Files and printing ----

void frmDirect_SQL::mnuOpen_Click()
{
    // A cancelled dialog or a file that is too long leaves the present text untouched; otherwise
    // the file replaces all of it.
    ui::TrapWithoutTransaction([this] {
        SQL_Dialogue.DialogTitle = QStringLiteral("Open SQL Text");
        SQL_Dialogue.Filter = STATEMENT_FILES;
        SQL_Dialogue.FilterIndex = 1;
        SQL_Dialogue.Flags = ui::cdlOFNFileMustExist | ui::cdlOFNHideReadOnly;
        if (!SQL_Dialogue.ShowOpen())
            return;
        // The size is checked before reading, so an overlong file is not loaded at all.
        if (sheld::File_bytes(SQL_Dialogue.FileName) > sheld::MAX_TEXT_FILE_BYTES) {
            ui::MsgBox(QStringLiteral("This file is too long to be opened for SQL purposes."), ui::vbOKOnly,
                       QStringLiteral("Open SQL File"));
            return;
        }
        Set_statement_text(sheld::Read_lines_after_CR_LF(SQL_Dialogue.FileName));
    });
}

void frmDirect_SQL::mnuSave_Click()
{
    ui::TrapWithoutTransaction([this] {
        SQL_Dialogue.DialogTitle = QStringLiteral("Save SQL Text");
        SQL_Dialogue.Filter = STATEMENT_FILES;
        SQL_Dialogue.FilterIndex = 1;
        SQL_Dialogue.Flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist;
        if (!SQL_Dialogue.ShowSave())
            return;
        // Saves the text as it stands in the box, not the upper-cased form that runs.
        sheld::Write_text_file(SQL_Dialogue.FileName, Statement_text());
    });
}

void frmDirect_SQL::mnuPrint_Click()
{
    ui::TrapWithoutTransaction([this] {
        SQL_Dialogue.Flags = ui::cdlPDHidePrintToFile | ui::cdlPDReturnDC | ui::cdlPDNoPageNums;
        if (!SQL_Dialogue.ShowPrinter())
            return;
        // The whole text is printed unless the user chose the selection in the dialog; choosing it
        // with nothing selected gives a box and prints nothing.
        QString text = Statement_text();
        if (sheld::Selection_chosen(SQL_Dialogue)) {
            text = sheld::With_CR_LF(txtSQL->textCursor().selectedText());
            if (text.isEmpty()) {
                ui::MsgBox(QStringLiteral("No text has been selected for printing."), ui::vbExclamation,
                           QStringLiteral("Print SQL"));
                return;
            }
        }
        sheld::Print_editor_text(ui::Printer(), text, txtSQL->font());
    });
}

// ---- Layout ----

void frmDirect_SQL::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    Form_Resize();
}

// Stacks the menu bar, the text box and the button panel from top to bottom. At 96 dots per inch
// the panel's 780 twips are 52 pixels, so a window 400 high with a 22-pixel menu bar leaves 400 -
// 22 - 52 = 326 for the text.
void frmDirect_SQL::Form_Resize()
{
    const int top = menuBar->sizeHint().height();
    const int inner_height = height() - top;
    const int panel_height = ui::Pixels_down(this, PANEL_HEIGHT);
    SSPanel1->setGeometry(0, height() - panel_height, width(), panel_height);
    // When the window is too low for menu and panel, the box keeps its last height instead of
    // getting a zero or negative one.
    const int text_height = inner_height - panel_height > 0 ? inner_height - panel_height : txtSQL->height();
    txtSQL->setGeometry(0, top, width(), text_height);
    menuBar->setGeometry(0, 0, width(), top);
}

} // namespace querydesk
