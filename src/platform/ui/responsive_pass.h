// What keeps the program responsive while long work runs in one go (a substring search pass, most of it inside
// one statement; a long printed document): every so many rows the pending events are processed, so that the
// windows repaint, the progress window takes its Cancel and the other windows take what is typed into their text
// boxes (keys, the caret, scrolling). Whatever else is meant for another window (a button, a menu, a shortcut,
// Enter or Escape, a close, a form's activation, whose Form_Activate may use the databases) could start work on
// the databases in the middle of the work, which holds their locks, or start it a second time: it is held, and
// delivered once the pass is over (held_input_replay.h). Once anything of a window is held, all that follows for
// that window is held too, typing included, so that it arrives in the order it came. A box or a menu opened over
// the work takes its input, since the work waits under it. Timers wait too.
#pragma once

#include "platform/ui/held_input_replay.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QEvent;
class QWidget;

namespace ui {

class Responsive_pass : public QObject {
public:
    // Rows tested between two turns of the events: often enough for a smooth bar and a prompt Cancel, seldom
    // enough to cost the pass next to nothing.
    static constexpr int ROWS_BETWEEN_EVENTS = 1000;

    // Work whose rows take longer turns to the events after fewer rows.
    explicit Responsive_pass(QWidget* progress_window, int rows_between_events = ROWS_BETWEEN_EVENTS);
    // Hands the input held meanwhile on, to be delivered from the next turn of the events.
    ~Responsive_pass() override;
    Responsive_pass(const Responsive_pass&) = delete;
    Responsive_pass& operator=(const Responsive_pass&) = delete;

    // After each row done: processes the pending events at every rows_between_events-th row.
    void Row_done();
    // Processes the pending events now: for work that comes in long steps rather than rows.
    void Take_turn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Holds_input_of(const QWidget* window) const;
    void Hold(QObject* receiver, QWidget* window, std::unique_ptr<QEvent> event);

    QWidget* progress_window_;
    int rows_between_events_;
    int rows_since_events_ = 0;
    std::vector<Held_input> held_;
    std::vector<QPointer<QWidget>> held_windows_;   // the windows whose input is held from now to the end
};

}  // namespace ui
