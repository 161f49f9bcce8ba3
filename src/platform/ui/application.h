// The application object of every program of the system.
#pragma once

#include <QApplication>

namespace ui {

// A QApplication that no exception leaves through its event loop: one that escapes an event handler or a slot
// would otherwise end the program with an abort and no word to the user. It shows the exception's description in
// a critical box titled with the program's name and ends the program cleanly (its end work runs), with
// os::EXIT_AFTER_FAILURE, or as a FatalVerdict says (EndAfterUncaughtException).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
