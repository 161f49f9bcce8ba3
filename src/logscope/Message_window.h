// The message window of the log views: a line that tells what the program is doing, with a progress bar when
// the work reports its progress. The work lets no event through until it ends, so the window paints itself when
// it is shown and as its bar moves.
#pragma once

#include <QString>

class QWidget;

namespace logscope {

// How long the work that a message announces may take.
enum class Work_length {
    Long,    // a count or a query over the whole log: the window is on the screen and painted before it starts
    Short,   // a page: the window comes up only if the work outlasts a moment, so a quick page waits for nothing
};

// Shows the message window without blocking, with the progress bar at 0 or without it.
void Show_message(const QString& text, bool with_progress = false, Work_length length = Work_length::Long);
// Moves the progress bar (0 to 100). The bar moves and is painted at a bounded rate, not at every step.
void Set_progress(int value);
void Hide_message();
// The message window, when it has been shown once (for tests), else nullptr.
QWidget* Message_window();

}  // namespace logscope
