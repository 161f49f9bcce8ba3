/*
 * Measures the window's present title in the bold application font and adds a fixed allowance, so
 * the title must be set first.
 */
#include "platform/ui/caption_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace ui {

int Width_for_caption(const QWidget* window)
{
    QFont title_font = QApplication::font();
    title_font.setBold(true);
    return QFontMetrics(title_font).horizontalAdvance(window->windowTitle()) + kTitle_bar_furniture;
}

}  // namespace ui
