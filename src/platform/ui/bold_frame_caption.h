// A frame whose caption is bold while the controls it holds keep the window's regular font (a frame's font would
// otherwise pass to everything inside it).
#pragma once

class QGroupBox;

namespace ui {

// Called once the frame holds its controls.
void Make_caption_bold(QGroupBox* frame);

}  // namespace ui
