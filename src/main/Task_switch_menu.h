// The main window's task-switch menu, handed to the desks and the search window, which show it over themselves on
// F2. Its New item empties the desk it was shown over; over the search window it is disabled.
#pragma once

#include <QPointer>

class QAction;
class QMenu;

namespace sheld {

struct Task_switch_menu {
    QPointer<QMenu> menu;
    QPointer<QAction> new_item;

    // Pops the menu up at the mouse pointer with New enabled or not; nothing while no menu was handed over, or
    // once its window has gone.
    void Show(bool new_enabled) const;
};

}  // namespace sheld
