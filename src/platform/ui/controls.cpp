/*
 * Builds buttons, menus and menu items and gives each its object name; parent, bar or menu takes
 * ownership.
 */
#include "platform/ui/controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace ui {

QPushButton* New_button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = New_control<QPushButton>(parent, name, caption);
    // Qt makes buttons inside a QDialog auto-default, and Enter would then press one.
    button->setAutoDefault(false);
    return button;
}

QMenu* New_menu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* New_menu_item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

}  // namespace ui
