// What keeps the program responsive while a substring search pass runs, most of it inside one statement: every so
// many rows the pending events are processed, so that the windows repaint, the progress window takes its Cancel
// and the other windows take what is typed into their text boxes (keys, the caret, scrolling). Whatever else is
// meant for another window (a button, a menu, a shortcut, Enter or Escape, a close) could start work on the
// databases in the middle of the pass, or a second pass: it is held, and delivered in its order once the pass is
// over. A box or a menu opened over the pass takes its input, since the pass waits under it. Timers wait too.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace sheld {

class Responsive_pass : public QObject {
public:
    // Rows tested between two turns of the events: often enough for a smooth bar and a prompt Cancel, seldom
    // enough to cost the pass next to nothing.
    static constexpr int ROWS_BETWEEN_EVENTS = 1000;

    explicit Responsive_pass(QWidget* progress_window);
    // Hands the input held meanwhile on, to be delivered at the next turns of the events.
    ~Responsive_pass() override;
    Responsive_pass(const Responsive_pass&) = delete;
    Responsive_pass& operator=(const Responsive_pass&) = delete;

    // After each row tested: processes the pending events at every ROWS_BETWEEN_EVENTS-th row.
    void Row_tested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held_input {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;   // none for a close, which is asked of the window again
    };

    QWidget* progress_window_;
    int rows_since_events_ = 0;
    std::vector<Held_input> held_;
};

}  // namespace sheld
