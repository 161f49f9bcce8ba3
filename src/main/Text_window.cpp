#include "main/Text_window.h"

#include "New_line.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

QPushButton* Make_button(const Text_window_button& button, QWidget* parent)
{
    auto* made = new QPushButton(button.caption, parent);
    made->setObjectName(button.name);
    made->setAutoDefault(false);
    return made;
}

QAction* Make_item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

}  // namespace

// The controls are made in the order the user tabs through them: the text box, then the buttons.
Text_window::Text_window(const QString& form_name, const QString& text_box_name, const Text_window_button& first,
                         const Text_window_button& second, QWidget* parent)
    : ui::Form(form_name, parent)
{
    auto* menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSave = Make_item(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuPrint = Make_item(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuHelp = Make_item(mnuFile, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuFile->addSeparator();
    mnuClose = Make_item(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

    text_box_ = new QPlainTextEdit(this);
    text_box_->setObjectName(text_box_name);
    text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    first_button_ = Make_button(first, SSPanel1);
    second_button_ = Make_button(second, SSPanel1);
    CmdClose = Make_button({QStringLiteral("CmdClose"), QStringLiteral("Close")}, SSPanel1);
    auto* buttons = new QHBoxLayout(SSPanel1);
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
    layout->addWidget(text_box_, 1);
    layout->addWidget(SSPanel1);

    connect(mnuClose, &QAction::triggered, CmdClose, &QPushButton::click);
}

QString Text_window::Text_with_CR_LF() const
{
    // The text box keeps its lines apart as paragraphs and gives them back joined by line feeds.
    return text_box_->toPlainText().replace(QLatin1Char('\n'), CR_LF);
}

}  // namespace sheld
