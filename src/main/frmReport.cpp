#include "main/frmReport.h"

#include "Help.h"
#include "main/Text_saving_and_printing.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/font_scaled_twips.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace sheld {

namespace {

const QColor LIGHT_GREY(0xC0, 0xC0, 0xC0);

}  // namespace

frmReport::frmReport(ui::CommonDialog& commonDialog, QWidget* parent)
    : Text_window(QStringLiteral("frmReport"), QStringLiteral("txtReport"),
                  {QStringLiteral("cmdSave"), QStringLiteral("Save")},
                  {QStringLiteral("cmdPrint"), QStringLiteral("Print")}, parent),
      txtReport(text_box_),
      cmdSave(first_button_),
      cmdPrint(second_button_),
      commonDialog_(commonDialog)
{
    setWindowTitle(QStringLiteral("Report"));
    SetHelpContext(HELP_REPORT_WINDOW);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, LIGHT_GREY);
    setPalette(grey);
    setAutoFillBackground(true);
    resize(640, 480);
    // In the middle of the screen, not over its owner: the main window is a bar along the top of the screen.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    SetCancelButton(CmdClose);

    // Tab typed in the report stays in it (the columns are tab-aligned), so the buttons are reached by mouse
    // or their menu items while the text has the focus.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    txtReport->setFont(arial);
    ui::Set_report_tab_stops(txtReport);

    connect(cmdSave, &QPushButton::clicked, this, &frmReport::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmReport::cmdPrint_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmReport::CmdClose_Click);
    connect(mnuSave, &QAction::triggered, cmdSave, &QPushButton::click);
    connect(mnuPrint, &QAction::triggered, cmdPrint, &QPushButton::click);
    connect(mnuHelp, &QAction::triggered, this, &frmReport::mnuHelp_Click);
}

QString frmReport::Report_text() const
{
    return Text_with_CR_LF();
}

void frmReport::cmdSave_Click()
{
    Save_text_as(commonDialog_, QStringLiteral("Save Report"), Report_text());
}

void frmReport::cmdPrint_Click()
{
    Print_text(commonDialog_, ui::cdlPDHidePrintToFile, Report_text(), txtReport->font().family());
}

void frmReport::CmdClose_Click()
{
    Unload();
}

void frmReport::mnuHelp_Click()
{
    Show_help(HELP_REPORT_WINDOW);
}

void Show_report(const QString& report, ui::CommonDialog& commonDialog, QWidget* parent)
{
    frmReport window(commonDialog, parent);
    window.txtReport->setPlainText(report);
    window.exec();
}

}  // namespace sheld
