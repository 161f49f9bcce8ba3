// The width a window needs for its caption to be read whole in its title bar: the caption in the bold face of the
// desktop's font, as title bars draw it, beside the title bar's icon and buttons.
#pragma once

class QWidget;

namespace ui {

inline constexpr int kTitle_bar_furniture = 120;  // pixels: the icon and three buttons

int Width_for_caption(const QWidget* window);

}  // namespace ui
