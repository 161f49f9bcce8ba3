// The items that every record browser's Task menu ends with.
#pragma once

#include <QString>

class QAction;
class QMenu;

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

}  // namespace sheld
