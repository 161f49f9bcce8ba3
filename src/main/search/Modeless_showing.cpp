/*
 * Centres a hidden window on the primary screen's available area before showing it; a visible one
 * keeps its place and is raised and activated.
 */
#include "main/search/Modeless_showing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sheld {

void Show_centred_or_bring_forward(QWidget* window)
{
    if (!window->isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
        window->show();
    }
    window->raise();
    window->activateWindow();
}

}  // namespace sheld
