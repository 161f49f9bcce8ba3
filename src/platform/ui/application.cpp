#include "platform/ui/application.h"

#include "platform/os/program_end.h"
#include "platform/ui/fatal_verdict.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        EndAfterUncaughtException(applicationName(), os::EXIT_AFTER_FAILURE);
    }
}

}  // namespace ui
