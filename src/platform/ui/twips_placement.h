// Placing controls by their places and sizes in twips, through the one rule of font_scaled_twips.h. Every control
// is measured in its window's font, so that the controls of one window keep their places together whatever font
// each shows its own text in.
#pragma once

#include "platform/ui/font_scaled_twips.h"

#include <QWidget>

namespace ui {

inline void Place(QWidget* control, int left, int top, int width, int height)
{
    const QWidget* measure = control->window();
    control->setGeometry(Pixels_across(measure, left), Pixels_down(measure, top), Pixels_across(measure, width),
                         Pixels_down(measure, height));
}

}  // namespace ui
