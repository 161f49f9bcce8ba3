#include "platform/ui/responsive_pass.h"

#include "platform/ui/form.h"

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
#include <algorithm>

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

// A form's activation runs its Form_Activate, which may read or write the databases.
bool Is_form_activation(QObject* watched, const QEvent* event)
{
    return event->type() == QEvent::WindowActivate && qobject_cast<Form*>(watched) != nullptr;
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
    Replay_held_input(std::move(held_));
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
    const bool activation = Is_form_activation(watched, event);
    // A native window hands its input on to its widgets, where it is sorted out.
    if ((kind == Input::Not_input && !activation) || qobject_cast<QWindow*>(watched) != nullptr)
        return false;
    QWidget* widget = Widget_of(watched);
    QWidget* window = widget != nullptr ? widget->window() : nullptr;
    if (window != nullptr && (window == progress_window_ || Is_over_the_pass(window)))
        return false;
    if (!Holds_input_of(window) && widget != nullptr && Is_text_box(widget)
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
        Hold(widget, window, nullptr);
        return true;
    default:
        Hold(watched, window, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }
}

bool Responsive_pass::Holds_input_of(const QWidget* window) const
{
    return window != nullptr && std::any_of(held_windows_.begin(), held_windows_.end(),
                                            [window](const QPointer<QWidget>& held) { return held.data() == window; });
}

void Responsive_pass::Hold(QObject* receiver, QWidget* window, std::unique_ptr<QEvent> event)
{
    if (receiver == nullptr)
        return;
    held_.push_back({receiver, std::move(event)});
    if (window != nullptr && !Holds_input_of(window))
        held_windows_.emplace_back(window);
}

}  // namespace ui
