/*
 * Pops up the menu through QPointers, which turn null once Qt has deleted the menu or action.
 */
#include "main/Task_switch_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace sheld {

void Task_switch_menu::Show(bool new_enabled) const
{
    if (menu.isNull() || new_item.isNull())
        return;
    new_item->setEnabled(new_enabled);
    menu->popup(QCursor::pos());
}

}  // namespace sheld
