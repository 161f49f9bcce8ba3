// Making a window's controls. Every control is named as it is made, since its name is how tests, and anyone who
// drives the windows, find it; the name is its objectName.
#pragma once

#include <QString>
#include <QWidget>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace ui {

// A new `Control`, child of `parent` and named `name`. `arguments` (a caption, a text) go before the parent, in
// the order of the control's own constructor: New_control<QLabel>(this, "Label1", "Month").
template <typename Control, typename... Arguments>
Control* New_control(QWidget* parent, const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    return control;
}

// A command button that Enter in a box of its window never presses: a click, Space, or the window's Esc and F1
// (ui::Form's cancel and help buttons) press it.
QPushButton* New_button(QWidget* parent, const QString& name, const QString& caption);

// A named menu at the end of `bar`, and a named item at the end of `menu`.
QMenu* New_menu(QMenuBar* bar, const QString& name, const QString& caption);
QAction* New_menu_item(QMenu* menu, const QString& name, const QString& caption);

}  // namespace ui
