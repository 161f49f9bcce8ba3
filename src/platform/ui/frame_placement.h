// Placing a window by its frame, the window manager's title bar and borders included.
#pragma once

class QPoint;
class QWidget;

namespace ui {

// Puts the top-left corner of the window's frame at `point`. The window manager is told that the point is the
// frame's, so it holds whether or not the window manager has framed the window yet: a window placed by its client
// area before the frame's size is known ends with its title bar above the point, off a screen's top edge.
void Place_frame_at(QWidget* window, const QPoint& point);

}  // namespace ui
