/*
 * Drives the main window: one editor, the session that decides which menus show, and the commands
 * behind them. The first activation logs the user in and starts a session; merge and report
 * sessions also load a query, whose result rsReport_query feeds the field names, the letters and
 * the report. Opening, saving, searching, merging and reporting run inside Trapped.
 * strCurrent_file and current_file_encoding_ describe the file behind the text and are forgotten
 * together. Text is taken from the editor with CR LF line ends and put into it with LF.
 */
#include "frmReport.h"

#include "Column_table.h"
#include "Help_contexts.h"
#include "Merge_template.h"
#include "Query_source.h"
#include "Report_printer_dialog.h"
#include "Report_printing.h"
#include "Search_dialogs.h"
#include "frmInsert_merge_field.h"
#include "frmPrint_progress.h"
#include "frmSelect_report_fields.h"
#include "frmTrim_fields.h"

#include "Access_rights_constants.h"
#include "Area_codes.h"
#include "Display_formats.h"
#include "Help.h"
#include "Log_in_start_up.h"
#include "New_line.h"
#include "Set_new_line.h"
#include "Sessions.h"
#include "Text_files.h"
#include "Text_printing.h"
#include "User_statement_progress.h"

#include "platform/os/program_end.h"
#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/end_request.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer_canvas.h"
#include "platform/ui/single_copy.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/string_functions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace report {

namespace {

// The dialog counts the filters from 1, so FilterIndex 2 preselects the text files of this list.
const QString TEXT_AND_STATEMENT_FILES = QStringLiteral("SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt");
const QString TEXT_FILES = QStringLiteral("Text Files (*.TXT)|*.txt");
const long OPEN_FLAGS = ui::cdlOFNFileMustExist | ui::cdlOFNHideReadOnly;

void Warn(const QString& prompt, const QString& title)
{
    ui::MsgBox(prompt, ui::vbExclamation, title);
}

} // namespace

// A menu command under the error trap; the save question and the commands' boxes wait with no transaction open.
// A long read of the session query's result (its open, its fields measured, a report or a merge read whole) shows
// its progress, and ends the command without a box when the user cancels it.
void frmReport::Trapped(const std::function<void()>& command)
{
    ui::TrapWithoutTransaction([this, &command] {
        try {
            // The progress lives inside the try, so it is gone before a cancelled read is dropped
            // here. Other exceptions pass on to the surrounding trap.
            const sheld::User_statement_progress progress(this);
            command();
        } catch (const dao::ReadCancelled&) {
        }
    });
}

frmReport::frmReport(QWidget* parent) : ui::Form(QStringLiteral("frmReport"), parent)
{
    setWindowTitle(REPORT_CAPTION);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);

    menuBar = new QMenuBar(this);
    mnuFile = ui::New_menu(menuBar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuNew = ui::New_menu_item(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&New Session"));
    mnuOpen = ui::New_menu_item(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuClose = ui::New_menu_item(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));
    mnuFile->addSeparator();
    mnuFont = ui::New_menu_item(mnuFile, QStringLiteral("mnuFont"), QStringLiteral("Font"));
    mnuFile->addSeparator();
    mnuSave = ui::New_menu_item(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuSave_As = ui::New_menu_item(mnuFile, QStringLiteral("mnuSave_As"), QStringLiteral("Save &As"));
    mnuFile->addSeparator();
    mnuPrint = ui::New_menu_item(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuReset_printer = ui::New_menu_item(mnuFile, QStringLiteral("mnuReset_printer"), QStringLiteral("Reset Printer"));
    mnuFile->addSeparator();
    mnuExit = ui::New_menu_item(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

    mnuEdit = ui::New_menu(menuBar, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    mnuCut = ui::New_menu_item(mnuEdit, QStringLiteral("mnuCut"), QStringLiteral("Cut"));
    mnuCopy = ui::New_menu_item(mnuEdit, QStringLiteral("mnuCopy"), QStringLiteral("Copy"));
    mnuPaste = ui::New_menu_item(mnuEdit, QStringLiteral("mnuPaste"), QStringLiteral("Paste"));
    mnuEdit->addSeparator();
    mnuTo_upper = ui::New_menu_item(mnuEdit, QStringLiteral("mnuTo_upper"), QStringLiteral("To Upper Case"));
    mnuTo_lower = ui::New_menu_item(mnuEdit, QStringLiteral("mnuTo_lower"), QStringLiteral("To Lower Case"));
    mnuEdit->addSeparator();
    mnuNew_Search = ui::New_menu_item(mnuEdit, QStringLiteral("mnuNew_Search"), QStringLiteral("New Search"));
    mnuFindNext = ui::New_menu_item(mnuEdit, QStringLiteral("mnuFindNext"), QStringLiteral("Find Next"));
    mnuFindNext->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    mnuSearch_and_replace =
        ui::New_menu_item(mnuEdit, QStringLiteral("mnuSearch_and_replace"), QStringLiteral("Search and Replace"));

    mnuInsert = ui::New_menu(menuBar, QStringLiteral("mnuInsert"), QStringLiteral("&Insert"));
    mnuDate = ui::New_menu_item(mnuInsert, QStringLiteral("mnuDate"), QStringLiteral("Date"));
    mnuTime = ui::New_menu_item(mnuInsert, QStringLiteral("mnuTime"), QStringLiteral("Time"));
    mnuInsert->addSeparator();
    mnuInsert_Text_file = ui::New_menu_item(mnuInsert, QStringLiteral("mnuInsert_Text_file"), QStringLiteral("Text File"));

    mnuMail_merge = ui::New_menu(menuBar, QStringLiteral("mnuMail_merge"), QStringLiteral("&Mail Merge"));
    mnuBegin_Mail_Merge =
        ui::New_menu_item(mnuMail_merge, QStringLiteral("mnuBegin_Mail_Merge"), QStringLiteral("Begin Mail Merge"));
    mnuInsertField = ui::New_menu_item(mnuMail_merge, QStringLiteral("mnuInsertField"), QStringLiteral("Insert Field"));

    mnuReport = ui::New_menu(menuBar, QStringLiteral("mnuReport"), QStringLiteral("&Report"));
    mnuChose_report_fields =
        ui::New_menu_item(mnuReport, QStringLiteral("mnuChose_report_fields"), QStringLiteral("Chose report fields"));
    mnuTrim_fields = ui::New_menu_item(mnuReport, QStringLiteral("mnuTrim_fields"), QStringLiteral("Trim fields"));
    mnuBuild_report = ui::New_menu_item(mnuReport, QStringLiteral("mnuBuild_report"), QStringLiteral("Build report"));

    mnuHelp = ui::New_menu(menuBar, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    mnuTextEditing = ui::New_menu_item(mnuHelp, QStringLiteral("mnuTextEditing"), QStringLiteral("Text Editing"));
    mnuMailMerge = ui::New_menu_item(mnuHelp, QStringLiteral("mnuMailMerge"), QStringLiteral("Mail Merge"));
    mnuReportHelp = ui::New_menu_item(mnuHelp, QStringLiteral("mnuReportHelp"), QStringLiteral("Report"));

    mnuInsert_merge_field = new QMenu(QStringLiteral("Insert field Shortcut"), this);
    mnuInsert_merge_field->setObjectName(QStringLiteral("mnuInsert_merge_field"));
    // This first item stays for the life of the window: Build_field_menu renames it and appends
    // the other fields behind it.
    mnuField_name.append(
        ui::New_menu_item(mnuInsert_merge_field, QStringLiteral("mnuField_name"), QStringLiteral("Field name")));

    txtReport = ui::New_control<QPlainTextEdit>(this, QStringLiteral("txtReport"));
    txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont editor_font(QStringLiteral("Times New Roman"));
    // The size has a fraction, which the whole-number setPointSize could not take.
    editor_font.setPointSizeF(11.25);
    txtReport->setFont(editor_font);
    // Right clicks now arrive as a signal, so that Show_merge_field_popup can choose the menu by
    // session.
    txtReport->setContextMenuPolicy(Qt::CustomContextMenu);
    pnlSession = ui::New_control<QLabel>(this, QStringLiteral("pnlSession"));
    pnlSession->setFrameShape(QFrame::Box);
    pnlSession->setFixedHeight(19);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtReport, 1);
    layout->addWidget(pnlSession);
    resize(551, 392);

    // The connections read the action pointers, so the menu items must have been made by now.
    Connect_menus();
}

frmReport::~frmReport() = default;

void frmReport::Connect_menus()
{
    // Pairs each action with a handler that takes no arguments. A new command of that shape needs
    // only a row here.
    const QList<QPair<QAction*, void (frmReport::*)()>> commands{
        {mnuNew, &frmReport::mnuNew_Click},
        {mnuOpen, &frmReport::mnuOpen_Click},
        {mnuClose, &frmReport::mnuClose_Click},
        {mnuFont, &frmReport::mnuFont_Click},
        {mnuSave, &frmReport::mnuSave_Click},
        {mnuSave_As, &frmReport::mnuSave_As_Click},
        {mnuPrint, &frmReport::mnuPrint_Click},
        {mnuCut, &frmReport::mnuCut_Click},
        {mnuCopy, &frmReport::mnuCopy_Click},
        {mnuPaste, &frmReport::mnuPaste_Click},
        {mnuTo_upper, &frmReport::mnuTo_upper_Click},
        {mnuTo_lower, &frmReport::mnuTo_lower_Click},
        {mnuNew_Search, &frmReport::mnuNew_Search_Click},
        {mnuFindNext, &frmReport::mnuFindNext_Click},
        {mnuSearch_and_replace, &frmReport::mnuSearch_and_replace_Click},
        {mnuDate, &frmReport::mnuDate_Click},
        {mnuTime, &frmReport::mnuTime_Click},
        {mnuInsert_Text_file, &frmReport::mnuInsert_Text_file_Click},
        {mnuBegin_Mail_Merge, &frmReport::mnuBegin_Mail_Merge_Click},
        {mnuInsertField, &frmReport::mnuInsertField_Click},
        {mnuChose_report_fields, &frmReport::mnuChose_report_fields_Click},
        {mnuTrim_fields, &frmReport::mnuTrim_fields_Click},
        {mnuBuild_report, &frmReport::mnuBuild_report_Click},
    };
    // The handler is copied under its own name because a structured binding cannot be captured
    // directly before C++20, and the list itself is gone when this method returns.
    for (const auto& [item, handler] : commands)
        connect(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    connect(mnuReset_printer, &QAction::triggered, this, &frmReport::mnuReset_printer_Click);
    // Exit unloads the window and does not end the program directly, so Form_Unload can still ask
    // about the text and refuse.
    connect(mnuExit, &QAction::triggered, this, [this] { Unload(); });
    connect(mnuTextEditing, &QAction::triggered, this, [] { sheld::Show_help(HELP_TEXT_EDITING); });
    connect(mnuMailMerge, &QAction::triggered, this, [] { sheld::Show_help(HELP_MAIL_MERGE); });
    connect(mnuReportHelp, &QAction::triggered, this, [] { sheld::Show_help(HELP_REPORT); });
    connect(txtReport, &QWidget::customContextMenuRequested, this, &frmReport::Show_merge_field_popup);
}

// ---- Start, sessions and end ----

void frmReport::Form_Load()
{
    // The claim is kept in a member so that it outlasts this method.
    single_instance_ = ui::Claim_single_copy(
        QStringLiteral("Report"),
        ui::Fatal(QStringLiteral("Another copy of Sheldara Report Maker is already running."), QString()));
    // Until Run_start_up clears it, this flag also tells Form_Unload that nobody has logged in
    // yet.
    blnFirst_activation = true;
}

bool frmReport::FirstActivation()
{
    if (blnFirst_activation)
        Run_start_up();
    return true;
}

void frmReport::Run_start_up()
{
    // Cleared before the login puts up any window, so that an activation arriving meanwhile does
    // not start the login again.
    blnFirst_activation = false;
    sheld::Set_new_line();
    sheld::Run_log_in_start_up(
        {.right = sheld::RIGHT_REPORT_MAKING,
         .refusal = ui::Fatal(QStringLiteral("You are not authorised to use this report writing utility."),
                              QStringLiteral("Security Violation")),
         .area = sheld::AREA_REPORT},
        this);
    // The first session runs under this trap and not under Trapped; New Session later runs the
    // same method inside Trapped.
    ui::TrapOrEndProgram([this] { Start_report_session(); });
}

// Asks for the kind of session and sets the window up for it. The editor is emptied whatever the
// choice, so a caller with text in it must offer to save first, as mnuNew_Click does. Merge and
// report sessions need a query; when none can be loaded, the session becomes text editing.
void frmReport::Start_report_session()
{
    sheld::Load_display_formats();
    // repaint draws at once, where update would wait for the event loop.
    repaint();
    Session chosen;
    {
        // The dialog lives only in this block; the choice is copied out before it is destroyed.
        frmSession dialog(this);
        dialog.exec();
        chosen = dialog.Chosen();
    }
    Set_editor_text({});
    setWindowTitle(REPORT_CAPTION);
    if (chosen == Session::Exit) {
        // Logged before the program ends here, as Form_Unload does on the ordinary way out.
        sheld::Log_session_end();
        os::EndProgram(0);
    }
    // Menus and panel change before the query is loaded, so a failed load has to change them back,
    // which Fall_back_to_text_editing does.
    Show_session(chosen);
    if (chosen == Session::Text_editing)
        return;
    if (!Load_session_query()) {
        Fall_back_to_text_editing();
        return;
    }
    if (chosen == Session::Mail_merge)
        Build_field_menu();
}

long frmReport::HelpContext() const
{
    switch (session_) {
    case Session::Mail_merge:
        return HELP_MAIL_MERGE;
    case Session::Report:
        return HELP_REPORT;
    default:
        return HELP_TEXT_EDITING;
    }
}

void frmReport::Show_session(Session session)
{
    session_ = session;
    // Hiding these two menus is what keeps the merge and report commands away from a session that
    // has no query result behind it.
    mnuMail_merge->menuAction()->setVisible(session == Session::Mail_merge);
    mnuReport->menuAction()->setVisible(session == Session::Report);
    switch (session) {
    case Session::Mail_merge:
        pnlSession->setText(QStringLiteral("Merge letter Session    "));
        break;
    case Session::Report:
        pnlSession->setText(QStringLiteral("Report Session    "));
        break;
    default:
        pnlSession->setText(QStringLiteral("Text editing    "));
        break;
    }
}

void frmReport::Fall_back_to_text_editing()
{
    ui::MsgBox(QStringLiteral("Loading default Text Editing session"), ui::vbInformation, QStringLiteral("Report Maker"));
    Show_session(Session::Text_editing);
}

// False sends the caller back to text editing. An empty query text gives it without a verdict, a
// refused text after its verdict has been shown, and a failed open through its ruling.
bool frmReport::Load_session_query()
{
    QString text = Read_query_file(MyDialogue);
    if (text.isEmpty())
        return false;
    if (const auto refusal = Check_query_text(text)) {
        ui::ShowVerdict(*refusal);
        return false;
    }
    // The first session does not run inside Trapped, so opening the query needs a progress of its
    // own here.
    const sheld::User_statement_progress progress(this);
    return ui::ShowRuling(Open_report_query(text));
}

// Fits the popup to the fields of the current query. The result must have at least one field,
// because field 0 is read without a check. Fields A, B and C leave three items, which insert {A},
// {B} and {C}.
void frmReport::Build_field_menu()
{
    // Deleting an action also takes it out of the menu, so no names of an earlier query remain.
    while (mnuField_name.size() > 1)
        delete mnuField_name.takeLast();
    const int count = rsReport_query.FieldCount();
    mnuField_name[0]->setText(rsReport_query.Fields(0).Name());
    for (int i = 1; i < count; ++i) {
        QAction* item = ui::New_menu_item(mnuInsert_merge_field, QStringLiteral("mnuField_name"),
                                          rsReport_query.Fields(i).Name());
        mnuField_name.append(item);
    }
    for (QAction* item : mnuField_name) {
        // The first item keeps its connection from an earlier session; without this, one click on
        // it would insert the field twice.
        item->disconnect(this);
        connect(item, &QAction::triggered, this, [this, item] {
            Replace_selection(QLatin1Char('{') + item->text() + QLatin1Char('}'));
        });
    }
}

void frmReport::Show_merge_field_popup(const QPoint& at)
{
    if (session_ == Session::Mail_merge) {
        mnuInsert_merge_field->popup(txtReport->mapToGlobal(at));
        return;
    }
    // Other sessions: the editor's own menu.
    QMenu* standard = txtReport->createStandardContextMenu();
    // popup returns while the menu is still open, so it cannot be deleted here. The caller owns a
    // standard context menu, and this attribute frees it once it closes.
    standard->setAttribute(Qt::WA_DeleteOnClose);
    standard->popup(txtReport->mapToGlobal(at));
}

void frmReport::Form_Unload(int& cancel)
{
    // Never activated: nobody logged in, nothing to save.
    if (blnFirst_activation)
        return;
    // When the desktop session ends there is nobody to ask: the text is dropped, as on No.
    if (!ui::EndingOnRequest()) {
        // Stays false when the command ends by an error, so a failed save keeps the window open
        // just as a cancelled one does.
        bool saved = false;
        Trapped([&] { saved = Save_existing_file(); });
        if (!saved) {
            cancel = 1;
            return;
        }
    }
    // The end is logged only when the unload can no longer be refused above; otherwise a session
    // that goes on would be logged as ended.
    ui::Trap([] { sheld::Log_session_end(); });
}

// ---- Files ----

QString frmReport::Editor_text() const
{
    // The editor gives a line break as one LF. With CR LF each break counts as two characters, so
    // positions in this text are not cursor positions.
    return sheld::With_CR_LF(txtReport->toPlainText());
}

void frmReport::Set_editor_text(const QString& text)
{
    // setPlainText also resets the undo history, so the text replaced here cannot be brought back
    // by Undo.
    txtReport->setPlainText(sheld::With_LF(text));
}

void frmReport::Set_caption(const QString& path_shown)
{
    setWindowTitle(REPORT_CAPTION + QStringLiteral(" : ") + path_shown);
}

// Answers whether the caller may go on and drop the text. An empty text and a No both count as
// yes; false means that the save dialog was cancelled or the write failed. The question comes for
// any text in the editor, changed or not, and a text without a current file goes through the save
// dialog.
bool frmReport::Save_existing_file()
{
    if (Editor_text().isEmpty())
        return true;
    if (ui::MsgBox(QStringLiteral("Save displayed text"), ui::vbQuestion | ui::vbYesNo, QStringLiteral("Save")) ==
        ui::vbNo)
        return true;
    const bool saved = strCurrent_file.isEmpty() ? Save_text_as() : Save_text();
    if (saved)
        Set_caption(vb::UCase(strCurrent_file));
    return saved;
}

bool frmReport::Save_text_as()
{
    MyDialogue.DialogTitle = QStringLiteral("Save Text Results");
    MyDialogue.Filter = TEXT_AND_STATEMENT_FILES;
    MyDialogue.FilterIndex = 2;
    // Suggests the current file's name, which is empty for a text that has none.
    MyDialogue.FileName = strCurrent_file;
    MyDialogue.Flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist;
    if (!MyDialogue.ShowSave())
        return false;
    const QString path = MyDialogue.FileName;
    // The new name becomes the current file only after the write has succeeded, so a failed save
    // leaves the earlier name in force. The trap handles the error itself and answers false.
    if (!ui::TrapWithoutTransaction(
            [&] { current_file_encoding_ = sheld::Write_text_file(path, Editor_text(), current_file_encoding_); }))
        return false;
    strCurrent_file = path;
    return true;
}

bool frmReport::Save_text()
{
    return ui::TrapWithoutTransaction([this] {
        // The write is given the encoding kept from the last read or write, and what it returns is
        // kept for the next one.
        current_file_encoding_ = sheld::Write_text_file(strCurrent_file, Editor_text(), current_file_encoding_);
    });
}

void frmReport::Forget_current_file()
{
    strCurrent_file.clear();
    // Reset with the name, so that a new text does not take over the encoding of the file open
    // before it.
    current_file_encoding_ = os::TextEncoding::Utf8;
}

void frmReport::mnuNew_Click()
{
    Trapped([this] {
        if (!Save_existing_file())
            return;
        // Forgotten before the new session starts, so that saving its text asks for a name and
        // does not overwrite the earlier file.
        Forget_current_file();
        Start_report_session();
    });
}

void frmReport::mnuOpen_Click()
{
    Trapped([this] {
        if (!Save_existing_file())
            return;
        Forget_current_file();
        // The old text goes before the dialog opens: after a cancelled dialog or a file that is
        // too long, the editor is left empty and without a current file.
        Set_editor_text({});
        setWindowTitle(REPORT_CAPTION);
        // One dialog object serves opening, saving, fonts and printing, so the name left by an
        // earlier use is cleared and the other settings are made again.
        MyDialogue.FileName.clear();
        MyDialogue.DialogTitle = QStringLiteral("Open");
        MyDialogue.Filter = TEXT_AND_STATEMENT_FILES;
        MyDialogue.FilterIndex = 2;
        MyDialogue.Flags = OPEN_FLAGS;
        if (!MyDialogue.ShowOpen())
            return;
        const QString path = MyDialogue.FileName;
        // The size is tested before anything is read; a file of exactly the limit still opens.
        if (sheld::File_bytes(path) > sheld::MAX_TEXT_FILE_BYTES) {
            Warn(QStringLiteral("This file is too long to be opened in report."), QStringLiteral("Open SQL File"));
            return;
        }
        sheld::Text_read read;
        {
            // The block limits the hourglass to the reading and the filling of the editor.
            ui::Hourglass hourglass;
            read = sheld::Read_text_with_CR_LF(path);
            Set_editor_text(read.text);
        }
        Set_caption(vb::UCase(path));
        // Reached only when the read has succeeded; an error leaves the editor without a current
        // file, so a later save cannot hit a file that was never shown.
        strCurrent_file = path;
        current_file_encoding_ = read.encoding;
    });
}

void frmReport::mnuClose_Click()
{
    Trapped([this] {
        if (!Save_existing_file())
            return;
        Forget_current_file();
        Set_editor_text({});
        setWindowTitle(REPORT_CAPTION);
    });
}

void frmReport::mnuSave_Click()
{
    // Save asks the same question as New, Open and Close, so a No here writes nothing.
    Trapped([this] { Save_existing_file(); });
}

void frmReport::mnuSave_As_Click()
{
    Trapped([this] {
        if (Save_text_as())
            Set_caption(strCurrent_file);
    });
}

void frmReport::mnuInsert_Text_file_Click()
{
    Trapped([this] {
        // Room is what the limit leaves beside the text already there, counted with two characters
        // for a line break. With a limit of 30000 and 29000 characters in the editor, a file of
        // 1000 bytes fits and one of 1001 does not. A selection counts too, although the insertion
        // replaces it.
        const qint64 room = sheld::MAX_TEXT_FILE_BYTES - Editor_text().size();
        MyDialogue.FileName.clear();
        MyDialogue.DialogTitle = QStringLiteral("Insert Text File");
        MyDialogue.Filter = TEXT_FILES;
        MyDialogue.FilterIndex = 1;
        MyDialogue.Flags = OPEN_FLAGS;
        if (!MyDialogue.ShowOpen())
            return;
        const QString path = MyDialogue.FileName;
        if (sheld::File_bytes(path) > room) {
            Warn(QStringLiteral("This file is too long to be inserted in the report."),
                 QStringLiteral("Insert Text File"));
            return;
        }
        // The line ends around it put the file on lines of its own. A byte order mark has a
        // meaning only at the start of a file and would be a stray character inside the text.
        Replace_selection(sheld::CR_LF + sheld::Without_byte_order_mark(sheld::Read_lines_with_CR_LF(path)) + sheld::CR_LF);
    });
}

void frmReport::mnuFont_Click()
{
    Trapped([this] {
        const QFont current = txtReport->font();
        MyDialogue.Flags = ui::cdlCFBoth | ui::cdlCFWYSIWYG | ui::cdlCFANSIOnly | ui::cdlCFNoSimulations |
                           ui::cdlCFForceFontExist | ui::cdlCFScalableOnly;
        MyDialogue.FontName = current.family();
        MyDialogue.FontBold = current.bold();
        MyDialogue.FontItalic = current.italic();
        MyDialogue.FontUnderline = current.underline();
        MyDialogue.FontSize = current.pointSizeF();
        if (!MyDialogue.ShowFont())
            return;
        // Starts from the name alone, so the bold, italic and underline of the earlier font do not
        // carry over unless the dialog returns them.
        QFont chosen(MyDialogue.FontName);
        chosen.setBold(MyDialogue.FontBold);
        chosen.setItalic(MyDialogue.FontItalic);
        chosen.setUnderline(MyDialogue.FontUnderline);
        // Qt accepts only point sizes above zero; otherwise the new font keeps its default size.
        if (MyDialogue.FontSize > 0)
            chosen.setPointSizeF(MyDialogue.FontSize);
        // Applies to the whole text, and printing, letters and reports take their font from here.
        txtReport->setFont(chosen);
    });
}

// ---- Printing ----

void frmReport::mnuPrint_Click()
{
    Trapped([this] {
        if (vb::Trim(Editor_text()).isEmpty()) {
            Warn(QStringLiteral("There is nothing to print."), QStringLiteral("Print"));
            return;
        }
        if (!Choose_text_printer(MyDialogue))
            return;
        QString text = Editor_text();
        // Checked before printing begins, so choosing the selection with nothing selected starts
        // no document.
        if (sheld::Selection_chosen(MyDialogue)) {
            text = Selected_text();
            if (text.isEmpty()) {
                Warn(QStringLiteral("No text has been selected for printing."), QStringLiteral("Print SQL"));
                return;
            }
        }
        sheld::Print_editor_text(ui::Printer(), text, txtReport->font());
    });
}

void frmReport::mnuReset_printer_Click()
{
    try {
        ui::Printer().KillDoc();
    } catch (...) {
        // Resetting the printer is best effort: nothing of it is for the user to act on.
    }
}

// ---- Editing ----

QString frmReport::Selected_text() const
{
    return sheld::With_CR_LF(txtReport->textCursor().selectedText());
}

void frmReport::Replace_selection(const QString& text)
{
    // textCursor returns a copy, but an edit through it changes the document. A selection is
    // replaced; without one the text goes in at the caret.
    txtReport->textCursor().insertText(sheld::With_LF(text));
}

void frmReport::mnuCut_Click()
{
    // Without a selection the clipboard keeps what it holds.
    if (txtReport->textCursor().hasSelection())
        txtReport->cut();
}

void frmReport::mnuCopy_Click()
{
    if (txtReport->textCursor().hasSelection())
        txtReport->copy();
}

void frmReport::mnuPaste_Click()
{
    // Takes only the clipboard's plain text, whose line ends are converted like those of other
    // inserted text.
    Replace_selection(QApplication::clipboard()->text());
}

void frmReport::mnuTo_upper_Click()
{
    // With nothing selected this inserts an empty text, which changes nothing.
    Replace_selection(vb::UCase(Selected_text()));
}

void frmReport::mnuTo_lower_Click()
{
    Replace_selection(Selected_text().toLower());
}

void frmReport::mnuDate_Click()
{
    Trapped([this] {
        Replace_selection(QLatin1Char(' ') + vb::Format(vb::Date(), sheld::strDate_format) + QLatin1Char(' '));
    });
}

void frmReport::mnuTime_Click()
{
    Trapped([this] {
        // In this format nn stands for the minutes: five past nine in the morning gives " 09 05
        // hrs ".
        Replace_selection(QLatin1Char(' ') + vb::Format(vb::Now(), QStringLiteral("hh nn")) +
                          QStringLiteral(" hrs "));
    });
}

// ---- Find and replace ----

frmFind_text& frmReport::Find_dialog()
{
    // Made at the first use and then kept, so that Find Next can go on with the text and check
    // boxes of the last search.
    if (find_dialog_ == nullptr)
        find_dialog_ = new frmFind_text(this);
    return *find_dialog_;
}

frmSearch_and_replace& frmReport::Replace_dialog()
{
    if (replace_dialog_ == nullptr) {
        replace_dialog_ = new frmSearch_and_replace(this);
        // Connected once, when the dialog is made; connecting at each use would run the
        // replacement several times for one OK.
        connect(replace_dialog_->cmdOK, &QPushButton::clicked, this,
                [this] { Trapped([this] { Search_and_replace_OK(); }); });
    }
    return *replace_dialog_;
}

// Selects the next match from intSearch_start on and moves the start behind it. "cat" found at 5
// is selected from cursor position 4 to 7, and the next search starts at 8. When nothing is found
// the start stays where it was, so repeating the command gives the same warning. An empty search
// text also counts as not found.
void frmReport::Find_next()
{
    frmFind_text& dialog = Find_dialog();
    // Taken with LF and not through Editor_text: a line break is then one character, as it is for
    // the cursor, and the positions agree.
    const QString text = txtReport->toPlainText();
    const QString search = dialog.txtFind_Text->text();
    const int p = Find_text_position(intSearch_start, text, search, dialog.Options());
    if (p == 0) {
        Warn(QStringLiteral("Match not found"), QStringLiteral("Find Text"));
        return;
    }
    intSearch_start = p + static_cast<int>(search.size());
    QTextCursor cursor = txtReport->textCursor();
    cursor.setPosition(p - 1);
    // KeepAnchor leaves the anchor at the start of the match and moves only the caret, which makes
    // the selection.
    cursor.setPosition(p - 1 + static_cast<int>(search.size()), QTextCursor::KeepAnchor);
    txtReport->setTextCursor(cursor);
}

void frmReport::mnuNew_Search_Click()
{
    Trapped([this] {
        frmFind_text& dialog = Find_dialog();
        // Loaded before the text is filled in, because Form_Load empties the field and would wipe
        // out the selection put there next.
        dialog.Load();
        // selectedText marks a line break with U+2029 while the searched text has LF; without the
        // exchange, a selection over several lines would not be found.
        if (txtReport->textCursor().hasSelection())
            dialog.txtFind_Text->setText(
                txtReport->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
        dialog.exec();
        if (dialog.Tag() == QStringLiteral("Cancel")) {
            // The dialog is only hidden, so a tag left on it would cancel the next search as well.
            dialog.SetTag({});
            return;
        }
        intSearch_start = 1;
        Find_next();
    });
}

void frmReport::mnuFindNext_Click()
{
    Trapped([this] { Find_next(); });
}

void frmReport::mnuSearch_and_replace_Click()
{
    // The work is done while the dialog is still up: its OK button runs Search_and_replace_OK, so
    // nothing is left to do after exec.
    Trapped([this] { Replace_dialog().exec(); });
}

void frmReport::Search_and_replace_OK()
{
    frmSearch_and_replace& dialog = Replace_dialog();
    // Replacing begins at the start of the selection, or at the caret without one, and runs to the
    // end of the text, not of the selection. The cursor counts from 0 and the search from 1, hence
    // the added 1.
    intSearch_start = txtReport->textCursor().selectionStart() + 1;
    const Replacement_result result =
        Replace_matches(txtReport->toPlainText(), intSearch_start, dialog.txtFind_Text->text(),
                        dialog.txtReplacement->text(), dialog.Options());
    if (result.count > 0) {
        // Inserting over the whole document through a cursor keeps the undo history, which
        // setPlainText would drop. Without a match the document is not touched.
        QTextCursor cursor = txtReport->textCursor();
        cursor.select(QTextCursor::Document);
        cursor.insertText(result.text);
        ui::MsgBox(QLatin1Char(' ') + QString::number(result.count) + QStringLiteral(" replacements made."),
                   ui::vbInformation, QStringLiteral("Search and replace"));
    } else {
        Warn(QStringLiteral("Match not found"), QStringLiteral("Find Text"));
    }
    // The old start belonged to the text before the replacements, so the next Find Next begins at
    // the top.
    intSearch_start = 1;
    dialog.hide();
}

// ---- Mail merge ----

void frmReport::mnuBegin_Mail_Merge_Click()
{
    Trapped([this] {
        if (Editor_text().isEmpty()) {
            Warn(QStringLiteral("Enter the merge text first"), QStringLiteral("Missing Merge Text"));
            return;
        }
        Run_mail_merge();
    });
}

void frmReport::Run_mail_merge()
{
    const QString strMerge_text = Editor_text();
    QStringList names;
    for (int i = 0; i < rsReport_query.FieldCount(); ++i)
        names.append(rsReport_query.Fields(i).Name());
    // The text is checked against the query's field names before a printer is chosen, so a refused
    // text prints no letter.
    if (const auto refusal = Check_merge_text(strMerge_text, names)) {
        ui::ShowVerdict(refusal->verdict);
        // The caret counts CR LF as two characters, the editor a line break as one.
        QTextCursor cursor = txtReport->textCursor();
        // For the text "ab", CR LF, "c", a caret of 5 becomes cursor position 4.
        cursor.setPosition(static_cast<int>(sheld::With_LF(strMerge_text.left(refusal->caret)).size()));
        txtReport->setTextCursor(cursor);
        return;
    }
    if (!Choose_report_printer(MyDialogue))
        return;
    frmPrint_progress progress(QStringLiteral("letters"), this);
    progress.Start();
    // Declared after the progress window, which its watcher calls, and so destroyed before it,
    // also when an error leaves this method.
    const dao::WatchLongWork reading(progress.Reading_watcher());
    // The answer is not needed: whether printed to the end or cancelled, nothing remains to be
    // done here.
    Print_merge_letters(ui::Printer(), txtReport->font(), strMerge_text, Split_merge_text(strMerge_text),
                        rsReport_query, sheld::strDate_format, progress.Reporter());
}

void frmReport::mnuInsertField_Click()
{
    Trapped([this] {
        QStringList names;
        for (int i = 0; i < rsReport_query.FieldCount(); ++i)
            names.append(rsReport_query.Fields(i).Name());
        frmInsert_merge_field dialog(names, this);
        dialog.exec();
        // After Cancel nothing is inserted; a pair of empty braces would also replace the text
        // selected in the editor.
        if (!dialog.Chosen_name().isEmpty())
            Replace_selection(QLatin1Char('{') + dialog.Chosen_name() + QLatin1Char('}'));
    });
}

// ---- Report ----

void frmReport::mnuChose_report_fields_Click()
{
    Trapped([this] {
        Report_fields& fields = Session_fields();
        // The field dialog opens the width dialog through this callback, on the same field
        // settings. The captured reference stays valid because exec holds this method until the
        // dialog closes.
        frmSelect_report_fields dialog(fields, [this, &fields] {
            frmTrim_fields widths(fields, MyDialogue, this);
            widths.exec();
        }, this);
        dialog.exec();
    });
}

void frmReport::mnuTrim_fields_Click()
{
    Trapped([this] {
        frmTrim_fields dialog(Session_fields(), MyDialogue, this);
        dialog.exec();
    });
}

void frmReport::mnuBuild_report_Click()
{
    Trapped([this] { Build_report(); });
}

void frmReport::Build_report()
{
    const Report_fields& fields = Session_fields();
    if (!Choose_report_printer(MyDialogue))
        return;
    ui::PrinterCanvas& printer = ui::Printer();
    // The unit must be set before ScaleWidth is read, so that it can be compared with the report's
    // width, and after the printer is chosen, since that printer decides how much fits.
    printer.SetScaleMode(ui::vbCharacters);
    const qint64 width = fields.Report_width();
    // The width is judged before the progress window and the document exist, so a refused report
    // prints nothing.
    if (const auto refusal = Check_report_width(width, fields.Chosen_count(), printer.ScaleWidth(), sheld::CR_LF)) {
        if (width > 0)
            sheld::Set_new_line();
        ui::ShowVerdict(*refusal);
        return;
    }
    frmPrint_progress progress(QStringLiteral("rows"), this);
    progress.Start();
    const dao::WatchLongWork reading(progress.Reading_watcher());
    // The editor's text becomes the report's heading, and the columns are built from the same
    // fields whose width was just checked.
    Print_report(printer, Editor_text(), txtReport->font(), Build_column_table(fields), rsReport_query,
                 progress.Reporter());
}

} // namespace report
