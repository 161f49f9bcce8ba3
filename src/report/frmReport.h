// The report writer's main window: a plain-text editor with a status line and menus. The user works in one
// session at a time (text editing, mail merge or report), chosen at the start and again after File > New Session.
// Its first activation logs the user in; closing it, after the save question, ends the program.
#pragma once

#include "frmSession.h"

#include "platform/os/single_instance.h"
#include "platform/os/text_file.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QList>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace report {

class frmFind_text;
class frmSearch_and_replace;

inline const QString REPORT_CAPTION = QStringLiteral("Sheldara' Report Maker");

class frmReport : public ui::Form {
    Q_OBJECT

public:
    explicit frmReport(QWidget* parent = nullptr);
    ~frmReport() override;

    // The editor's text, its lines ended by CR LF; setting it replaces the whole text.
    QString Editor_text() const;
    void Set_editor_text(const QString& text);

    // Offers to save the editor's text. False when the user cancelled the save or it failed, which cancels the
    // command that asked.
    bool Save_existing_file();
    // Asks for a file name and writes the text there; false when cancelled or failed.
    bool Save_text_as();
    // Writes the text to the current file; false when it failed.
    bool Save_text();

    // The start-up of the first activation: databases, log-in, the right to make reports, the session row and the
    // first session. Failures end the program.
    void Run_start_up();

    // Runs the session choice and starts the session chosen; Exit ends the program. Errors reach the caller.
    void Start_report_session();

    Session Current_session() const { return session_; }
    // F1 opens the topic of the session at work.
    long HelpContext() const override;
    const QString& Current_file() const { return strCurrent_file; }

    // The program's one common dialog: file, font and printer dialogs.
    ui::CommonDialog MyDialogue;

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuClose;
    QAction* mnuFont;
    QAction* mnuSave;
    QAction* mnuSave_As;
    QAction* mnuPrint;
    QAction* mnuReset_printer;
    QAction* mnuExit;
    QMenu* mnuEdit;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuTo_upper;
    QAction* mnuTo_lower;
    QAction* mnuNew_Search;
    QAction* mnuFindNext;
    QAction* mnuSearch_and_replace;
    QMenu* mnuInsert;
    QAction* mnuDate;
    QAction* mnuTime;
    QAction* mnuInsert_Text_file;
    QMenu* mnuMail_merge;
    QAction* mnuBegin_Mail_Merge;
    QAction* mnuInsertField;
    QMenu* mnuReport;
    QAction* mnuChose_report_fields;
    QAction* mnuTrim_fields;
    QAction* mnuBuild_report;
    QMenu* mnuHelp;
    QAction* mnuTextEditing;
    QAction* mnuMailMerge;
    QAction* mnuReportHelp;
    // The right-click popup of a mail merge session: one item per field of the session query.
    QMenu* mnuInsert_merge_field;
    QList<QAction*> mnuField_name;

    QPlainTextEdit* txtReport;
    QLabel* pnlSession;

    frmFind_text& Find_dialog();
    frmSearch_and_replace& Replace_dialog();
    int Search_start() const { return intSearch_start; }

    // The commands, as the menus run them (each under the error trap).
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuClose_Click();
    void mnuFont_Click();
    void mnuSave_Click();
    void mnuSave_As_Click();
    void mnuPrint_Click();
    void mnuReset_printer_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuTo_upper_Click();
    void mnuTo_lower_Click();
    void mnuNew_Search_Click();
    void mnuFindNext_Click();
    void mnuSearch_and_replace_Click();
    void mnuDate_Click();
    void mnuTime_Click();
    void mnuInsert_Text_file_Click();
    void mnuBegin_Mail_Merge_Click();
    void mnuInsertField_Click();
    void mnuChose_report_fields_Click();
    void mnuTrim_fields_Click();
    void mnuBuild_report_Click();
    // Shows the field popup where a right click in the editor is, in a mail merge session.
    void Show_merge_field_popup(const QPoint& at);

protected:
    void Form_Load() override;
    bool FirstActivation() override;
    void Form_Unload(int& cancel) override;

private:
    void Show_session(Session session);
    void Fall_back_to_text_editing();
    void Trapped(const std::function<void()>& command);
    bool Load_session_query();
    void Build_field_menu();
    void Replace_selection(const QString& text);
    QString Selected_text() const;
    void Set_caption(const QString& path_shown);
    void Forget_current_file();
    void Find_next();
    void Search_and_replace_OK();
    void Run_mail_merge();
    void Build_report();
    void Connect_menus();

    std::unique_ptr<os::SingleInstance> single_instance_;
    frmFind_text* find_dialog_ = nullptr;
    frmSearch_and_replace* replace_dialog_ = nullptr;
    bool blnFirst_activation = false;
    QString strCurrent_file;
    // The encoding the current file was read in, which its saves keep; a text that no file was read into is saved
    // in UTF-8.
    os::TextEncoding current_file_encoding_ = os::TextEncoding::Utf8;
    Session session_ = Session::Text_editing;
    int intSearch_start = 1;
};

} // namespace report
