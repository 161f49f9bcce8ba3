#include "platform/ui/application.h"

#include "platform/ui/fatal_verdict.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        EndAfterUncaughtException(applicationName(), EXIT_AFTER_UNCAUGHT_EXCEPTION);
    }
}

}  // namespace ui
