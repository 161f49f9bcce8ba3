#include "platform/ui/single_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <utility>

namespace ui {

namespace {

QList<QPointer<QWidget>>& Windows_to_destroy()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// Run by the application object's destructor before it takes the window system down.
void Destroy_windows()
{
    const QList<QPointer<QWidget>> windows = std::exchange(Windows_to_destroy(), {});
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

}  // namespace

void Destroy_at_application_end(QWidget* window)
{
    if (Windows_to_destroy().isEmpty())
        qAddPostRoutine(Destroy_windows);
    Windows_to_destroy().append(window);
}

void Show_centred_or_bring_forward(QWidget* window)
{
    if (!window->isVisible()) {
        // A window shown for the first time would take its size from its layout only as it is shown: it takes it
        // now, so that what is centred is the window as it will show.
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
        window->show();
    }
    window->raise();
    window->activateWindow();
}

}  // namespace ui
