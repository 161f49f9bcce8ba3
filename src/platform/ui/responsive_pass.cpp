#include "platform/ui/responsive_pass.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

enum class Input { Not_input, Typing_or_pointing, Key, Drag, Close, Other };

Input Kind_of(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return Input::Typing_or_pointing;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return Input::Key;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Input::Drag;
    case QEvent::Close:
        return Input::Close;
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return Input::Other;
    default:
        return Input::Not_input;
    }
}

// The widget an object belongs to: itself, or its nearest widget parent (a shortcut's or an action's).
QWidget* Widget_of(QObject* object)
{
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType())
            return static_cast<QWidget*>(object);
    return nullptr;
}

// A box the user types into, or the area of a multi-line one that takes its clicks.
bool Is_text_box(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QAbstractSpinBox*>(widget) != nullptr)
        return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    const QWidget* box = area != nullptr && area->viewport() == widget ? area : widget;
    return qobject_cast<const QPlainTextEdit*>(box) != nullptr || qobject_cast<const QTextEdit*>(box) != nullptr;
}

// Keys that a text box hands on to its window's default or cancel button.
bool Is_command_key(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// A box or a menu opened over the pass: the pass goes on only once it has closed.
bool Is_over_the_pass(const QWidget* window)
{
    return window == QApplication::activeModalWidget() || window == QApplication::activePopupWidget();
}

}  // namespace

Responsive_pass::Responsive_pass(QWidget* progress_window, int rows_between_events)
    : progress_window_(progress_window), rows_between_events_(rows_between_events)
{
    QCoreApplication::instance()->installEventFilter(this);
}

Responsive_pass::~Responsive_pass()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (Held_input& input : held_) {
        if (input.receiver.isNull())
            continue;   // its window went meanwhile
        if (input.event != nullptr)
            QCoreApplication::postEvent(input.receiver, input.event.release());
        else if (auto* window = qobject_cast<QWidget*>(input.receiver))
            QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
    }
}

void Responsive_pass::Row_done()
{
    if (++rows_since_events_ < rows_between_events_)
        return;
    Take_turn();
}

void Responsive_pass::Take_turn()
{
    rows_since_events_ = 0;
    // Timers wait for the work: the main window's clock, for one, runs a step of its own, whose transaction must
    // not begin inside the work's statement.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

bool Responsive_pass::eventFilter(QObject* watched, QEvent* event)
{
    const Input kind = Kind_of(event->type());
    // A native window hands its input on to its widgets, where it is sorted out.
    if (kind == Input::Not_input || qobject_cast<QWindow*>(watched) != nullptr)
        return false;
    QWidget* widget = Widget_of(watched);
    if (widget != nullptr && (widget->window() == progress_window_ || Is_over_the_pass(widget->window())))
        return false;
    if (widget != nullptr && Is_text_box(widget)
        && (kind == Input::Typing_or_pointing || (kind == Input::Key && !Is_command_key(event))))
        return false;
    switch (kind) {
    case Input::Drag:
        // Refused: the dragged data is gone by the end of the pass.
        event->ignore();
        return true;
    case Input::Close:
        // Refused for now, not taken as done, and asked again after the pass.
        event->ignore();
        if (widget != nullptr)
            held_.push_back({widget, nullptr});
        return true;
    default:
        held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
}

}  // namespace ui
