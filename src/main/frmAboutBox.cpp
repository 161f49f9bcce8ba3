/*
 * Builds the About window, with an icon and texts above a rule and the disclaimer and two buttons
 * below it. The constructor creates the controls first and then places them in nested layouts,
 * while Form_Load supplies the description. The System Info button starts the first desktop tool
 * it can find, and a message box appears when none is found or the start fails.
 */
#include "main/frmAboutBox.h"

#include "main/Help_contexts.h"

#include "New_line.h"
#include "Set_new_line.h"

#include "platform/os/program_start.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/font_scaled_twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace sheld {

namespace {

// Twips are 1440 to the inch, so at 96 dots an inch, 15 twips to the pixel, this size would be 382
// by 261 pixels. The constructor converts it for the actual window.
constexpr double WIDTH_TWIPS = 5730;
constexpr double HEIGHT_TWIPS = 3915;

// Desktop tools that show the machine's hardware and system, in the order they are looked for.
const QStringList SYSTEM_INFORMATION_TOOLS = {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"),
                                              QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor"),
                                              QStringLiteral("xfce4-taskmanager")};

// Wrapping is needed for the longer texts, such as the disclaimer, which would not fit the fixed
// width on one line.
QLabel* Make_label(QWidget* parent, const QString& name, const QString& caption = {})
{
    auto* label = ui::New_control<QLabel>(parent, name, caption);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAboutBox::frmAboutBox(QWidget* parent) : ui::Form(QStringLiteral("frmAboutBox"), parent)
{
    setWindowTitle(QStringLiteral("About Sheldara"));
    // setWindowFlags replaces the whole set, so each wanted hint has to be named; minimise and
    // maximise buttons are not among them.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(HELP_ABOUT_BOX);
    setFixedSize(ui::Pixels_across(this, WIDTH_TWIPS), ui::Pixels_down(this, HEIGHT_TWIPS));

    picIcon = Make_label(this, QStringLiteral("picIcon"));
    // Taken from the current widget style, so the picture follows the desktop's look and needs no
    // image file.
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblTitle = Make_label(this, QStringLiteral("lblTitle"), QStringLiteral("Sheldara"));
    // Where this family is not installed Qt picks another, and the size and italics set below
    // still apply to it.
    QFont title(QStringLiteral("Monotype Corsiva"));
    title.setPointSizeF(15.75);
    title.setItalic(true);
    lblTitle->setFont(title);
    lblVersion = Make_label(this, QStringLiteral("lblVersion"), QStringLiteral("Release 1.1"));
    lblDescription = Make_label(this, QStringLiteral("lblDescription"));
    lblDisclaimer = Make_label(this, QStringLiteral("lblDisclaimer"),
                               QStringLiteral("This program is provided as it is. Keep regular backups of the "
                                              "library's databases: no program can stand in for them."));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    cmdOK = ui::New_control<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // OK is the default as well as the cancel button, so both Enter and Escape close the window.
    cmdOK->setDefault(true);
    SetCancelButton(cmdOK);
    cmdSysInfo = ui::New_button(this, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."));

    // The inner layouts are made without a parent and get one when addLayout places them. The
    // outermost is built on the window itself, which makes it the window's layout and gives it
    // ownership of the rest.
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    // The stretch takes up the spare height, keeping title, version and description together at
    // the top.
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon);
    // The factor of 1 gives spare width to the texts, while the icon keeps its own.
    top->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(rule);
    layout->addLayout(bottom);

    connect(cmdOK, &QPushButton::clicked, this, &frmAboutBox::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAboutBox::cmdSysInfo_Click);
}

void frmAboutBox::Form_Load()
{
    Set_new_line();
    lblDescription->setText(QStringLiteral("Library System for the 32 Bit Windows Environment"));
}

void frmAboutBox::cmdOK_Click()
{
    Unload();
}

void frmAboutBox::cmdSysInfo_Click()
{
    StartSysInfo();
}

// Follows the order of the list, not of the search path: with both hardinfo and
// gnome-system-monitor installed, the path of hardinfo is returned. An empty text means that none
// was found.
QString frmAboutBox::Find_system_information_tool()
{
    for (const QString& tool : SYSTEM_INFORMATION_TOOLS) {
        const QString path = QStandardPaths::findExecutable(tool);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void frmAboutBox::StartSysInfo()
{
    const QString tool = Find_system_information_tool();
    // The start is tried only with a path in hand. A tool that is found but does not start leads
    // to the same message as no tool; the rest of the list is not tried.
    if (!tool.isEmpty() && os::StartDetached(tool))
        return;
    ui::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), ui::vbOKOnly,
               QStringLiteral("Sheldara"));
}

} // namespace sheld
