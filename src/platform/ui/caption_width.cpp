#include "platform/ui/caption_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace ui {

int Width_for_caption(const QWidget* window)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + kTitle_bar_furniture;
}

}  // namespace ui
