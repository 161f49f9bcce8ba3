// A window that tells the user about work the program is doing in one go: shown without blocking, it must be on
// the screen and painted before the work starts, since the work lets no paint event through until it ends.
#pragma once

class QWidget;

namespace ui {

// Shows `window` (and brings it forward), waits until the window system has put it on the screen, and paints it
// and its controls now. Only the window system's own events are handled meanwhile: no input, no timer.
void Show_painted(QWidget& window);

}  // namespace ui
