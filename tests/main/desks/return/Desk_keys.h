// Keys typed into a desk's book box, for the tests of the desks' windows.
#pragma once

#include "Refused_write.h"

#include <QString>

namespace ui::testing {
class ScriptedBoxes;
}

namespace sheld {
class Desk_window;
}

namespace sheld::testing {

// Enter in the book box.
void Press_enter(Desk_window& desk);

// The number put into the book box, then Enter.
void Enter_book(Desk_window& desk, const QString& book);

// The confirming Enter while the database file refuses one write of the commit; the error box that follows is
// answered Cancel.
void Enter_with_refused_write(Desk_window& desk, ui::testing::ScriptedBoxes& boxes, const QString& database_file,
                              const QString& table, Refused_write::Operation operation);

}  // namespace sheld::testing
