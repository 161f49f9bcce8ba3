// A program that ends on request (ui::EndOnRequest), for the tests of that end.
//   end_request_test_helper WHILE
// It prints "ready" once it is WHILE: "idle" (its event loop waits), "box" (a message box waits for an answer),
// "step" (a trapped step runs with its transaction open, turning the events for a moment, then prints "step
// ended") or "work" (long work turns the events without timers for a moment, then prints "work ended"). Its end
// on request asks a question, which nobody may be left to answer, and prints the answer it got; its end work
// prints "end work ran". A box that was answered prints "box answered". Anything else ends the program with 2.
#include "platform/os/program_end.h"
#include "platform/ui/application.h"
#include "platform/ui/end_request.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace {

// How long the step and the work turn the events: long enough for the request to come meanwhile.
constexpr int BUSY_MS = 500;

void Say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

class Recorded_transaction final : public ui::StepTransaction {
public:
    void Begin() override {}
    void Commit() override {}
    void Rollback() override {}
    void Savepoint() override {}
    void ReleaseSavepoint() override {}
    void RollbackToSavepoint() override {}
};

void Turn_events_for_a_while(QEventLoop::ProcessEventsFlags flags)
{
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < BUSY_MS)
        QCoreApplication::processEvents(flags, 10);
}

}  // namespace

int main(int argc, char** argv)
{
    ui::Application application(argc, argv);
    if (argc != 2)
        return 2;
    const QString when = QString::fromLocal8Bit(argv[1]);
    Recorded_transaction transaction;
    ui::SetStepTransaction(&transaction);
    os::AtProgramEnd([] { Say("end work ran"); });
    ui::EndOnRequest([] {
        const int answer = ui::MsgBox(QStringLiteral("Save changes."), ui::vbQuestion | ui::vbYesNo);
        Say(qPrintable(QStringLiteral("ending asked, answer %1").arg(answer)));
    });

    if (when == QLatin1String("idle")) {
        QTimer::singleShot(0, [] { Say("ready"); });
    } else if (when == QLatin1String("box")) {
        QTimer::singleShot(0, [] {
            // Ready once the box waits.
            QTimer::singleShot(0, [] { Say("ready"); });
            ui::MsgBox(QStringLiteral("Exit Sheldara"), ui::vbQuestion | ui::vbYesNo, QStringLiteral("Exit"));
            Say("box answered");
        });
    } else if (when == QLatin1String("step")) {
        QTimer::singleShot(0, [] {
            ui::Trap([] {
                Say("ready");
                Turn_events_for_a_while(QEventLoop::AllEvents);
            });
            Say("step ended");
        });
    } else if (when == QLatin1String("work")) {
        QTimer::singleShot(0, [] {
            Say("ready");
            Turn_events_for_a_while(QEventLoop::X11ExcludeTimers);
            Say("work ended");
        });
    } else {
        return 2;
    }
    return QApplication::exec();
}
