// Resizing a window that a test never shows.
#pragma once

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace sheld::testing {

// A hidden window gets its resize event only when it is shown: send it at once.
inline void Resize(QWidget& window, int width, int height)
{
    window.resize(width, height);
    QResizeEvent event(QSize(width, height), QSize());
    QCoreApplication::sendEvent(&window, &event);
}

}  // namespace sheld::testing
