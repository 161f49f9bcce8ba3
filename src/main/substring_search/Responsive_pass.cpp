#include "Responsive_pass.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

namespace sheld {

namespace {

bool Is_user_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// The widget an object belongs to: itself, or its nearest widget parent (a shortcut's or an action's).
const QWidget* Widget_of(const QObject* object)
{
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object);
    return nullptr;
}

}  // namespace

Responsive_pass::Responsive_pass(QWidget* progress_window) : progress_window_(progress_window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

Responsive_pass::~Responsive_pass()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void Responsive_pass::Row_tested()
{
    if (++rows_since_events_ < ROWS_BETWEEN_EVENTS)
        return;
    rows_since_events_ = 0;
    // Timers wait for the pass: the main window's clock, for one, runs a step of its own, whose transaction must
    // not begin inside the pass's statement.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

bool Responsive_pass::eventFilter(QObject* watched, QEvent* event)
{
    // A native window hands its input on to its widgets, where it is sorted out.
    if (!Is_user_input(event->type()) || qobject_cast<QWindow*>(watched) != nullptr)
        return false;
    const QWidget* widget = Widget_of(watched);
    if (widget != nullptr && widget->window() == progress_window_)
        return false;
    // A close refused, not taken as done.
    if (event->type() == QEvent::Close)
        event->ignore();
    return true;
}

}  // namespace sheld
