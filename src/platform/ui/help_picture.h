// The picture of a Help button: a question mark in a blue disc. The style's own help picture is a red and white
// life buoy, which reads as a warning rather than as "click the help (?) button".
#pragma once

#include <QIcon>

namespace ui {

QIcon Help_picture();

}  // namespace ui
