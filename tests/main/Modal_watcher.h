// Test helper: acts on a window of a given name each time it is shown modally, then unloads it.
#pragma once

#include "platform/ui/form.h"

#include <QApplication>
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
        auto* window = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible() || window->objectName() != name_)
            return;
        ++shown;
        if (on_show_)
            on_show_(*window);
        window->Unload();
    }

    QString name_;
    std::function<void(QWidget&)> on_show_;
    QTimer timer_;
};

} // namespace sheld::testing
