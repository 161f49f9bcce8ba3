// The four moves of a record window's browse mode, by name, for tables of cases over the windows that share them.
#pragma once

#include <QMetaType>
#include <QString>

namespace sheld::testing {

enum class Browse_move { Next, Previous, First, Last };

template <class Window>
void Make_move(Window& window, Browse_move move)
{
    switch (move) {
    case Browse_move::Next: window.cmdNext_Click(); break;
    case Browse_move::Previous: window.cmdPrevious_Click(); break;
    case Browse_move::First: window.mnuGoto_first_Click(); break;
    case Browse_move::Last: window.mnuGoto_last_Click(); break;
    }
}

}  // namespace sheld::testing

Q_DECLARE_METATYPE(sheld::testing::Browse_move)
