// The status panels of a program's main window: owner, time, date and user, two rows of two under the menu bar,
// each half the window wide, with their captions until the program fills them.
#pragma once

#include <QString>

class QLabel;
class QMenuBar;
class QWidget;

namespace sheld {

struct Status_panels {
    QLabel* Pnl_Licensed_to;
    QLabel* Pnl_Time;
    QLabel* Pnl_Date;
    QLabel* pnl_User;
};

// Makes the panels and lays out the window: the menu bar, then the panels.
Status_panels New_status_panels(QWidget* window, QMenuBar* menu_bar);

// The owner's and the logged-in user's panel texts: "Licensed to  : Town Library", "User  2  : Bob".
QString Licensed_to_panel_text();
QString User_panel_text();

} // namespace sheld
