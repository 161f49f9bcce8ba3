/*
 * Builds the body that the text windows share: menu, text box and button panel, laid out in the
 * constructor. A derived window supplies the names and captions, connects the actions and buttons
 * it gets back as members, and reads the text through Text_with_CR_LF. The one connection made
 * here is from the menu's Close to the Close button.
 */
#include "main/Text_window.h"

#include "main/Multi_line_text.h"

#include "New_line.h"

#include "platform/ui/controls.h"
#include "platform/ui/font_scaled_twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

// The controls are made in the order the user tabs through them: the text box, then the buttons.
Text_window::Text_window(const QString& form_name, const QString& text_box_name, const Text_window_button& first,
                         const Text_window_button& second, QWidget* parent)
    : ui::Form(form_name, parent)
{
    auto* menuBar = new QMenuBar(this);
    mnuFile = ui::New_menu(menuBar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuSave = ui::New_menu_item(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuPrint = ui::New_menu_item(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuHelp = ui::New_menu_item(mnuFile, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuFile->addSeparator();
    mnuClose = ui::New_menu_item(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

    text_box_ = ui::New_control<QPlainTextEdit>(this, text_box_name);
    text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Text such as the statistics report separates labels from counts by tabs, so its columns
    // depend on these stops.
    ui::Set_interface_tab_stops(text_box_);

    SSPanel1 = ui::New_control<QFrame>(this, QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    first_button_ = ui::New_button(SSPanel1, first.name, first.caption);
    second_button_ = ui::New_button(SSPanel1, second.name, second.caption);
    CmdClose = ui::New_button(SSPanel1, QStringLiteral("CmdClose"), QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout(SSPanel1);
    // Equal stretches before and after the buttons keep them centred as the window widens.
    buttons->addStretch();
    buttons->addWidget(first_button_);
    buttons->addWidget(second_button_);
    buttons->addWidget(CmdClose);
    buttons->addStretch();

    // The text takes the whole window above the button panel, however the window is sized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    // The stretch of 1, against none for the panel, gives the box the spare height.
    layout->addWidget(text_box_, 1);
    layout->addWidget(SSPanel1);

    // Both ways of closing go through the button, so a window need only connect CmdClose. If the
    // button is disabled, click() does nothing and the menu item has no effect either.
    connect(mnuClose, &QAction::triggered, CmdClose, &QPushButton::click);
}

// Uses the same conversion as the other multi-line boxes, so saved or printed text has the stored
// form of line breaks.
QString Text_window::Text_with_CR_LF() const
{
    return Box_text(text_box_);
}

}  // namespace sheld
