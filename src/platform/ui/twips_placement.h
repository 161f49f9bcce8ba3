// Placing controls in twips, 1440 to the inch, at the screen's resolution, as the windows' layouts are given.
#pragma once

#include "platform/ui/twips.h"

#include <QWidget>

namespace ui {

inline int Pixels(const QWidget* widget, int twips)
{
    return TwipsToPixels(twips, widget->logicalDpiX());
}

inline void Place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(Pixels(control, left), Pixels(control, top), Pixels(control, width), Pixels(control, height));
}

}  // namespace ui
