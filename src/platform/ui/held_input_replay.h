// Input that a responsive pass held back (responsive_pass.h), handed on once the pass is over: one event at a
// time, in the order it came, each taken in full (a box it opens included) before the next is delivered, so that
// what follows a command lands where the command left the focus, as it would have without the pass. A key goes to
// the control that has the focus in its window when its turn comes; while a box or a menu is open over its
// window, it waits for it to close, as typing would.
#pragma once

#include <QEvent>
#include <QPointer>
#include <memory>
#include <vector>

namespace ui {

struct Held_input {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;   // none for a close, which is asked of the window again
};

// Queues the input behind any not yet delivered and starts its delivery at the next turn of the events.
void Replay_held_input(std::vector<Held_input> input);

}  // namespace ui
