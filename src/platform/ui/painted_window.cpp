#include "platform/ui/painted_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// A window system that never exposes the window must not hang the work.
constexpr int MAX_WAIT_MS = 2000;

constexpr QEventLoop::ProcessEventsFlags WINDOW_SYSTEM_ONLY =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;

bool On_screen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed();
}

}  // namespace

void Show_painted(QWidget& window)
{
    window.show();
    window.raise();
    QElapsedTimer waited;
    waited.start();
    // Mapping a new window and its first expose come back from the window system as events.
    QCoreApplication::processEvents(WINDOW_SYSTEM_ONLY);
    while (!On_screen(window) && waited.elapsed() < MAX_WAIT_MS) {
        QThread::msleep(2);
        QCoreApplication::processEvents(WINDOW_SYSTEM_ONLY);
    }
    window.repaint();
}

}  // namespace ui
