// What keeps the program responsive while a substring search pass runs, all of it inside one statement: every so
// many rows the pending events are processed, so that the windows repaint and the progress window takes its
// Cancel. Meanwhile the mouse and the keys reach the progress window only, as under a modal window, and timers
// wait, so that no other window starts work on the databases in the middle of the pass.
#pragma once

#include <QObject>

class QWidget;

namespace sheld {

class Responsive_pass : public QObject {
public:
    // Rows tested between two turns of the events: often enough for a smooth bar and a prompt Cancel, seldom
    // enough to cost the pass next to nothing.
    static constexpr int ROWS_BETWEEN_EVENTS = 1000;

    explicit Responsive_pass(QWidget* progress_window);
    ~Responsive_pass() override;
    Responsive_pass(const Responsive_pass&) = delete;
    Responsive_pass& operator=(const Responsive_pass&) = delete;

    // After each row tested: processes the pending events at every ROWS_BETWEEN_EVENTS-th row.
    void Row_tested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* progress_window_;
    int rows_since_events_ = 0;
};

}  // namespace sheld
