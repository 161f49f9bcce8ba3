// Whether a button shows the window layer's help picture rather than the style's own (a red and white life buoy).
#pragma once

#include "platform/ui/help_picture.h"

#include <QAbstractButton>
#include <QImage>

namespace test_support {

inline bool Shows_help_picture(const QAbstractButton& button)
{
    const QSize size(16, 16);
    return !button.icon().isNull() &&
           button.icon().pixmap(size).toImage() == ui::Help_picture().pixmap(size).toImage();
}

}  // namespace test_support
