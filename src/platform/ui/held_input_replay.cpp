#include "platform/ui/held_input_replay.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace ui {

namespace {

// How long held input waits before it looks again whether the box over its window has closed.
constexpr int BOX_WAIT_MS = 50;

// The window an object belongs to: its own, or its nearest widget parent's (a shortcut's or an action's).
QWidget* Window_of(QObject* object)
{
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType())
            return static_cast<QWidget*>(object)->window();
    return nullptr;
}

// A box or a menu open over the window: what the user typed there waits for it to close.
bool Under_a_box(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return QApplication::activePopupWidget() != nullptr || (modal != nullptr && modal != window);
}

bool Is_key(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// A key goes where the window has its focus now: an Enter delivered before it may have moved it.
QObject* Receiver_now(const Held_input& input, QWidget* window)
{
    if (window == nullptr || !Is_key(*input.event))
        return input.receiver;
    QWidget* focus = window->focusWidget();
    return focus != nullptr ? focus : window;
}

void Deliver(Held_input& input)
{
    if (input.receiver.isNull())
        return;   // its window went meanwhile
    QWidget* window = Window_of(input.receiver);
    if (window != nullptr && !window->isVisible())
        return;   // a hidden window takes no input
    if (input.event == nullptr) {
        if (window != nullptr)
            window->close();
        return;
    }
    QCoreApplication::sendEvent(Receiver_now(input, window), input.event.get());
}

class Replay : public QObject {
public:
    explicit Replay(QObject* parent) : QObject(parent) {}

    void Append(std::vector<Held_input> input)
    {
        for (Held_input& one : input)
            queue_.push_back(std::move(one));
        Deliver_soon(0);
    }

private:
    void Deliver_soon(int milliseconds)
    {
        if (scheduled_)
            return;
        scheduled_ = true;
        QTimer::singleShot(milliseconds, this, [this] {
            scheduled_ = false;
            Deliver_queue();
        });
    }

    void Deliver_queue()
    {
        // An event being delivered has opened a box, whose turns of the events brought us here: the delivery goes
        // on once that event is done.
        if (delivering_)
            return;
        delivering_ = true;
        const auto done = qScopeGuard([this] { delivering_ = false; });
        while (!queue_.empty()) {
            if (!queue_.front().receiver.isNull() && Under_a_box(Window_of(queue_.front().receiver))) {
                Deliver_soon(BOX_WAIT_MS);
                return;
            }
            Held_input next = std::move(queue_.front());
            queue_.pop_front();
            Deliver(next);
        }
    }

    std::deque<Held_input> queue_;
    bool scheduled_ = false;
    bool delivering_ = false;
};

}  // namespace

void Replay_held_input(std::vector<Held_input> input)
{
    if (input.empty())
        return;
    static QPointer<Replay> replay;
    if (replay.isNull())
        replay = new Replay(QCoreApplication::instance());
    replay->Append(std::move(input));
}

}  // namespace ui
