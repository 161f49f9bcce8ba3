#pragma once

#include <functional>

class QWidget;

namespace ui {

// F1 anywhere in the window opens the help at the window's context number; the function form asks for the
// number at each press, for windows whose topic depends on what they show.
void InstallHelpKey(QWidget* window, long context);
void InstallHelpKey(QWidget* window, std::function<long()> context);

}  // namespace ui
