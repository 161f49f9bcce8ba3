// The command buttons of the options dialogs: named, and pressed by Enter only where a dialog makes one its
// default.
#pragma once

#include <QPushButton>

namespace sheld {

inline QPushButton* Make_command_button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace sheld
