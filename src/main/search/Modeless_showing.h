// Showing the search's modeless windows: centred on the screen when they appear, brought forward when they are
// already open.
#pragma once

class QWidget;

namespace sheld {

void Show_centred_or_bring_forward(QWidget* window);

}  // namespace sheld
