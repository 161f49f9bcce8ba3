// The items that every record browser's Task menu ends with, and which of them a browser offers in which state.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QPushButton;

namespace sheld {

struct Browse_items {
    QAction* goto_first;
    QAction* goto_last;
    QAction* sort;
    QAction* locate;
    QAction* report;
    QAction* help;
    QAction* close;
};

// Go to First, Go to Last, Sort, Locate (named `locate_name`), Report, Help and Close, in groups between
// separators, at the end of the menu.
Browse_items Add_browse_items(QMenu* menu, const QString& locate_name);

// Enables or disables the commands that need a record to act on: Go to First, Go to Last, Sort, Locate and
// Report, with the window's Previous and Next buttons. Help and Close are always offered. A move then narrows
// Previous and Next to where there are records (Enable_browse_buttons).
void Enable_record_commands(const Browse_items& items, QPushButton* previous, QPushButton* next, bool enabled);

// Gives Go to First and Go to Last their shortcuts, Ctrl+F and Ctrl+L, or takes them away.
void Set_goto_shortcuts(const Browse_items& items, bool on);

}  // namespace sheld
