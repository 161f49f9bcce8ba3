// Test helper: acts once on each showing of a modal window of a given name, once the window is active; what
// becomes of the window is the action's (pressing its buttons, or leaving it open).
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace sheld::testing {

class Modal_driver : public QObject {
public:
    Modal_driver(QString window_name, std::function<void(QWidget&)> action)
        : name_(std::move(window_name)), action_(std::move(action))
    {
        connect(&timer_, &QTimer::timeout, this, &Modal_driver::Look);
        timer_.start(5);
    }

    int shown = 0;

private:
    void Look()
    {
        if (acting_)  // a window that the action opens over ours
            return;
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr || !window->isVisible() || window->objectName() != name_) {
            acted_on_ = nullptr;
            return;
        }
        if (window == acted_on_ || !window->isActiveWindow())  // acts once the window's activation has run
            return;
        acted_on_ = window;
        ++shown;
        acting_ = true;
        action_(*window);
        acting_ = false;
        // A window that the action closed may be shown again before the next look.
        if (acted_on_ != nullptr && !acted_on_->isVisible())
            acted_on_ = nullptr;
    }

    QString name_;
    std::function<void(QWidget&)> action_;
    QPointer<QWidget> acted_on_;
    bool acting_ = false;
    QTimer timer_;
};

}  // namespace sheld::testing
