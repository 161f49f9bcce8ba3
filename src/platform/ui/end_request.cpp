#include "platform/ui/end_request.h"

#include "platform/os/end_signals.h"
#include "platform/os/program_end.h"
#include "platform/ui/step_transaction.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <exception>
#include <utility>

namespace ui {

namespace {

// When the end is first tried, and tried again after a step's transaction held it up. Never 0: a zero interval is
// a posted call, which long work that turns the events lets through, where a timer waits for the work.
constexpr int FIRST_TRY_MS = 1;
constexpr int RETRY_MS = 50;

bool ending = false;

class End_request : public QObject {
public:
    explicit End_request(std::function<void()> end_as_exit)
        : QObject(QCoreApplication::instance()), end_as_exit_(std::move(end_as_exit)),
          signals_(os::CatchEndSignals(), QSocketNotifier::Read)
    {
        try_end_.setSingleShot(true);
        connect(&try_end_, &QTimer::timeout, this, &End_request::End_when_idle);
        connect(&signals_, &QSocketNotifier::activated, this, [this] {
            os::TakeEndSignals(static_cast<int>(signals_.socket()));
            Requested();
        });
        // The session manager asks before the desktop session ends; what the program would save, it is let save
        // now, by ending as its Exit does.
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { Requested(); });
    }

private:
    // A timer, not the signal's own event: work that turns the events itself lets no timer run, so the end comes
    // only once it is over.
    void Requested()
    {
        if (requested_)
            return;
        requested_ = true;
        try_end_.start(FIRST_TRY_MS);
    }

    void End_when_idle()
    {
        if (StepTransactionOpen()) {
            try_end_.start(RETRY_MS);
            return;
        }
        ending = true;
        // The program is ending either way: a failure on the way out must not keep it running.
        try {
            end_as_exit_();
        } catch (const std::exception&) {
        }
        os::EndProgram(os::EXIT_NORMAL);
    }

    std::function<void()> end_as_exit_;
    QSocketNotifier signals_;
    QTimer try_end_;
    bool requested_ = false;
};

}  // namespace

void EndOnRequest(std::function<void()> end_as_exit)
{
    new End_request(std::move(end_as_exit));
}

bool EndingOnRequest()
{
    return ending;
}

}  // namespace ui
