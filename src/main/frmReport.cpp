#include "main/frmReport.h"

#include "Help.h"
#include "New_line.h"
#include "main/Text_saving_and_printing.h"

#include "platform/ui/common_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

const QColor LIGHT_GREY(0xC0, 0xC0, 0xC0);

QPushButton* Make_button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QAction* Make_item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

}  // namespace

frmReport::frmReport(ui::CommonDialog& commonDialog, QWidget* parent)
    : ui::Form(QStringLiteral("frmReport"), parent), commonDialog_(commonDialog)
{
    setWindowTitle(QStringLiteral("Report"));
    SetHelpContext(HELP_REPORT_WINDOW);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, LIGHT_GREY);
    setPalette(grey);
    setAutoFillBackground(true);
    resize(640, 480);

    auto* menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSave = Make_item(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuPrint = Make_item(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuHelp = Make_item(mnuFile, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuFile->addSeparator();
    mnuClose = Make_item(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

    // Tab typed in the report stays in it (the columns are tab-aligned), so the buttons are reached by mouse
    // or their menu items while the text has the focus.
    txtReport = new QPlainTextEdit(this);
    txtReport->setObjectName(QStringLiteral("txtReport"));
    txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    txtReport->setFont(arial);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    cmdSave = Make_button(QStringLiteral("cmdSave"), QStringLiteral("Save"), SSPanel1);
    cmdPrint = Make_button(QStringLiteral("cmdPrint"), QStringLiteral("Print"), SSPanel1);
    CmdClose = Make_button(QStringLiteral("CmdClose"), QStringLiteral("Close"), SSPanel1);
    SetCancelButton(CmdClose);
    auto* buttons = new QHBoxLayout(SSPanel1);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(CmdClose);
    buttons->addStretch();

    // The text takes the whole window above the button panel, however the window is sized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtReport, 1);
    layout->addWidget(SSPanel1);

    connect(cmdSave, &QPushButton::clicked, this, &frmReport::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmReport::cmdPrint_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmReport::CmdClose_Click);
    connect(mnuSave, &QAction::triggered, cmdSave, &QPushButton::click);
    connect(mnuPrint, &QAction::triggered, cmdPrint, &QPushButton::click);
    connect(mnuHelp, &QAction::triggered, this, &frmReport::mnuHelp_Click);
    connect(mnuClose, &QAction::triggered, CmdClose, &QPushButton::click);
}

QString frmReport::Report_text() const
{
    // The text box keeps its lines apart as paragraphs and gives them back joined by line feeds.
    return txtReport->toPlainText().replace(QLatin1Char('\n'), CR_LF);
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

}  // namespace sheld
