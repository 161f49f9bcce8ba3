#include "platform/ui/application.h"

#include "platform/os/program_end.h"
#include "platform/ui/fatal_verdict.h"
#include "platform/vb/local_zone.h"

namespace ui {

namespace {

// The zone is pinned before the application object starts any thread that might read the environment meanwhile.
int& AfterPinningTheZone(int& argc)
{
    vb::PinLocalZone();
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(AfterPinningTheZone(argc), argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        EndAfterUncaughtException(applicationName(), os::EXIT_AFTER_FAILURE);
    }
}

}  // namespace ui
