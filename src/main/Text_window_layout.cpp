/*
 * Fills a given widget with a menu, a text box and a button panel, and returns pointers to the
 * parts in one struct. Qt's parent links make the window own them all, so the pointers hold only
 * while it lives. The caller connects everything but the menu's Close, and reads the text with
 * Text_with_CR_LF.
 */
#include "main/Text_window_layout.h"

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
    // In a QDialog push buttons are auto-default, so Enter could press one of them; this turns
    // that off.
    made->setAutoDefault(false);
    return made;
}

QAction* Make_item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    // The object name lets the item be found with findChild, since its caption carries an & for
    // the shortcut key.
    item->setObjectName(name);
    return item;
}

}  // namespace

// The window must have no layout yet: Qt keeps one per widget and refuses a second. The text box
// is created before the buttons, which also sets the default tab order.
Text_window_controls Build_text_window(QWidget* window, const QString& text_box_name,
                                       const Text_window_button& first, const Text_window_button& second)
{
    Text_window_controls made{};
    auto* menuBar = new QMenuBar(window);
    made.mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    made.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    made.mnuSave = Make_item(made.mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    made.mnuPrint = Make_item(made.mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    made.mnuFile->addSeparator();
    made.mnuHelp = Make_item(made.mnuFile, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    made.mnuFile->addSeparator();
    made.mnuClose = Make_item(made.mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

    made.text_box = new QPlainTextEdit(window);
    made.text_box->setObjectName(text_box_name);
    made.text_box->setLineWrapMode(QPlainTextEdit::NoWrap);
    made.text_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    made.text_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    made.SSPanel1 = new QFrame(window);
    made.SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    made.SSPanel1->setFrameShape(QFrame::Panel);
    made.SSPanel1->setFrameShadow(QFrame::Raised);
    // The buttons are children of the panel, not of the window, so they move, hide and are deleted
    // with it.
    made.first_button = Make_button(first, made.SSPanel1);
    made.second_button = Make_button(second, made.SSPanel1);
    made.CmdClose = Make_button({QStringLiteral("CmdClose"), QStringLiteral("Close")}, made.SSPanel1);
    auto* buttons = new QHBoxLayout(made.SSPanel1);
    buttons->addStretch();
    buttons->addWidget(made.first_button);
    buttons->addWidget(made.second_button);
    buttons->addWidget(made.CmdClose);
    buttons->addStretch();

    // The text takes the whole window above the button panel, however the window is sized.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    // Only the box has a stretch factor, so a taller window lengthens the text and leaves the
    // panel its own height.
    layout->addWidget(made.text_box, 1);
    layout->addWidget(made.SSPanel1);

    // Sent through the button, so whatever the caller connects to CmdClose serves the menu too.
    QObject::connect(made.mnuClose, &QAction::triggered, made.CmdClose, &QPushButton::click);
    return made;
}

// Two lines "a" and "b" come from the box as three characters and leave as four, the single line
// feed having become a pair. An empty box gives an empty string.
QString Text_with_CR_LF(const QPlainTextEdit* text_box)
{
    // The text box keeps its lines apart as paragraphs and gives them back joined by line feeds.
    return text_box->toPlainText().replace(QLatin1Char('\n'), CR_LF);
}

}  // namespace sheld
