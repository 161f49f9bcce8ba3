// What the user sees of a step that takes long inside the engine (a result counted, read far on, or the copy of the
// databases it is read from): nothing for about a second, then a small window with a bar and Cancel, painted as it
// comes and kept painted, while the program's other windows hold their commands until the step ends (see
// Responsive_pass). Cancel, the window's close box, or a close asked of the window that started the step stops the
// step; that window's close is then carried out as the step ends.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class QProgressBar;
class QWidget;

namespace ui {

class Form;
class Responsive_pass;

class Long_work_progress : public QObject {
public:
    // `owner`: the window whose command started the step.
    explicit Long_work_progress(QWidget* owner);
    ~Long_work_progress() override;
    Long_work_progress(const Long_work_progress&) = delete;
    Long_work_progress& operator=(const Long_work_progress&) = delete;

    // Told by the step as it goes: `done` of `total`, `total` 0 when it cannot tell. False once the user has
    // cancelled.
    bool Tell(qint64 done, qint64 total);
    bool Cancelled() const { return cancelled_; }
    // The window, once it has come.
    Form* Window() const { return window_.get(); }

    // How long a step runs before the window comes.
    static constexpr int SHOWN_AFTER_MS = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show_window();

    QPointer<QWidget> owner_;
    QElapsedTimer started_;
    std::unique_ptr<Form> window_;
    QProgressBar* bar_ = nullptr;
    std::unique_ptr<Responsive_pass> responsive_;
    bool cancelled_ = false;
};

}  // namespace ui
