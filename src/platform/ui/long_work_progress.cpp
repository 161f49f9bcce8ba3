#include "platform/ui/long_work_progress.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/painted_window.h"
#include "platform/ui/responsive_pass.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The window itself: its close box is Cancel, and the window stays until the step has stopped.
class frmLong_work : public Form {
public:
    frmLong_work(QWidget* parent, bool* cancelled) : Form(QStringLiteral("frmLong_work"), parent), cancelled_(cancelled) {}

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override
    {
        if (unloadMode == vbFormControlMenu) {
            cancel = 1;
            *cancelled_ = true;
        }
    }

private:
    bool* cancelled_;
};

} // namespace

Long_work_progress::Long_work_progress(QWidget* owner) : owner_(owner)
{
    started_.start();
}

Long_work_progress::~Long_work_progress()
{
    // The held input goes on to its windows, the owner's close among it, once this window has gone.
    if (responsive_)
        QCoreApplication::instance()->removeEventFilter(this);
    responsive_.reset();
    window_.reset();
}

bool Long_work_progress::Tell(qint64 done, qint64 total)
{
    if (!window_) {
        if (started_.elapsed() < SHOWN_AFTER_MS)
            return !cancelled_;
        Show_window();
    }
    if (total > 0) {
        bar_->setRange(0, 1000);
        bar_->setValue(static_cast<int>(done * 1000 / total));
    } else {
        bar_->setRange(0, 0);   // going on, no telling how far
    }
    responsive_->Take_turn();
    return !cancelled_;
}

void Long_work_progress::Show_window()
{
    window_ = std::make_unique<frmLong_work>(owner_ ? owner_->window() : nullptr, &cancelled_);
    window_->setWindowTitle(owner_ ? owner_->window()->windowTitle() : QString());
    auto* label = New_control<QLabel>(window_.get(), QStringLiteral("lblWorking"), QStringLiteral("Reading the result..."));
    bar_ = New_control<QProgressBar>(window_.get(), QStringLiteral("pbrWorking"));
    bar_->setTextVisible(false);
    bar_->setRange(0, 0);
    auto* cancel = New_button(window_.get(), QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    window_->SetCancelButton(cancel);
    QObject::connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(label);
    layout->addWidget(bar_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    Show_painted(*window_);
    responsive_ = std::make_unique<Responsive_pass>(window_.get());
    // Installed after the pass's own filter, so it sees a close of the owner before the pass holds it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool Long_work_progress::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && owner_ && watched == owner_->window())
        cancelled_ = true;
    return false;
}

} // namespace ui
