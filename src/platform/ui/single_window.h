// A program's single modeless windows (a desk, the search window): each is made once, on first use, and when
// asked for again the open one is shown and brought forward rather than a second one made.
#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Destroys `window` as the application object ends, while the window system is still there, if it has not gone
// by then. A window without a parent is otherwise never destroyed.
void Destroy_at_application_end(QWidget* window);

// The program's one window of type `Window`, made on first use as a window of `owner` and the same window at
// every later call. It goes with its owner (the main window), and the next call makes a new one; made without an
// owner, it stays until the application ends.
template <typename Window>
Window& Single_window(QWidget* owner = nullptr)
{
    static QPointer<Window> window;
    if (window.isNull()) {
        window = new Window(owner);
        if (owner == nullptr)
            Destroy_at_application_end(window);
    }
    return *window;
}

// Shows a hidden window centred on the screen; an open one keeps its place. Either way it comes forward, active.
void Show_centred_or_bring_forward(QWidget* window);

}  // namespace ui
