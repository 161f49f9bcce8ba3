#include "platform/ui/frame_placement.h"

#include <QPoint>
#include <QWidget>
#include <QWindow>

namespace ui {

void Place_frame_at(QWidget* window, const QPoint& point)
{
    if (QWindow* handle = window->windowHandle()) {
        handle->setFramePosition(point);
        return;
    }
    // Not made yet: the position a window is moved to before it is made is its frame's.
    window->move(point);
}

}  // namespace ui
