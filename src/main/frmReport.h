// The window in which a finished text report is read, edited, saved as a text file and printed.
#pragma once

#include "main/Text_window.h"

namespace ui {
class CommonDialog;
}

namespace sheld {

inline constexpr long HELP_REPORT_WINDOW = 22200;

// The caller puts the whole report (lines separated by strNew_line, columns by tabs) into txtReport and exec()s
// the window; each report gets a window of its own. Save and Print go through the program's one common dialog,
// so the file name chosen last is offered again.
class frmReport : public Text_window {
    Q_OBJECT

public:
    explicit frmReport(ui::CommonDialog& commonDialog, QWidget* parent = nullptr);

    // The text as it stands in the window, lines separated by carriage return and line feed.
    QString Report_text() const;

    QPlainTextEdit* const txtReport;
    QPushButton* const cmdSave;
    QPushButton* const cmdPrint;

private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void CmdClose_Click();
    void mnuHelp_Click();

    ui::CommonDialog& commonDialog_;
};

// Shows a finished report in a report window of its own over parent, modally; returns when the user closes it.
void Show_report(const QString& report, ui::CommonDialog& commonDialog, QWidget* parent = nullptr);

}  // namespace sheld
