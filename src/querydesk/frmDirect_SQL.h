// The SQL console: the program's one window, in which a user with the querying right types or opens a SELECT
// statement and runs it; a result with rows is shown in the result window. Its first activation logs the user in;
// closing it ends the program.
#pragma once

#include "platform/os/single_instance.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace querydesk {

class frmDirect_SQL : public ui::Form {
    Q_OBJECT

public:
    explicit frmDirect_SQL(QWidget* parent = nullptr);
    ~frmDirect_SQL() override;

    // The start-up of the first activation: databases, log-in, the querying right and the session row. Failures
    // end the program.
    void Run_start_up();

    // The text box's text with its line breaks as CR LF; setting it replaces the whole text.
    QString Statement_text() const;
    void Set_statement_text(const QString& text);
    // The statement as the last check made it.
    const QString& Checked_SQL() const { return strChecked_SQL; }

    // The open, save, printer and help dialog.
    ui::CommonDialog SQL_Dialogue;

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuBuild_sql;
    QAction* mnuPrint;
    QAction* mnuHelp;
    QAction* mnuClose;
    QPlainTextEdit* txtSQL;
    QWidget* SSPanel1;
    QPushButton* cmdExecute;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    void cmdExecute_Click();
    void cmdHelp_Click();
    void cmdClose_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuPrint_Click();

protected:
    void Form_Load() override;
    bool FirstActivation() override;
    void Form_Unload(int& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Check_SQL();
    void Show_SQL_result();
    void Form_Resize();

    std::unique_ptr<os::SingleInstance> single_instance_;
    bool blnFirst_activation = false;
    bool blnStarted = false;
    QString strChecked_SQL;
};

} // namespace querydesk
