// Test helper: acts on a window of a given name each time it is shown modally, then unloads it.
#pragma once

#include "platform/ui/form.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace sheld::testing {

class Modal_watcher : public QObject {
public:
    Modal_watcher(QString window_name, std::function<void(QWidget&)> on_show = {})
        : name_(std::move(window_name)), on_show_(std::move(on_show))
    {
        connect(&timer_, &QTimer::timeout, this, &Modal_watcher::Look);
        timer_.start(5);
    }

    int shown = 0;

private:
    void Look()
    {
        // The handler may run an event loop of its own (a help window loading, a box): the timer must not
        // count the same window again from inside it.
        if (busy_)
            return;
        auto* window = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible() || window->objectName() != name_)
            return;
        busy_ = true;
        // Keys and shortcuts reach only the active window; on a loaded machine a modal window can be shown well
        // before it is activated.
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        ++shown;
        if (on_show_)
            on_show_(*window);
        window->Unload();
        busy_ = false;
    }

    QString name_;
    bool busy_ = false;
    std::function<void(QWidget&)> on_show_;
    QTimer timer_;
};

} // namespace sheld::testing
