// The end of a program asked for from outside: SIGTERM (a log-out or a shut-down), SIGHUP, SIGINT, or the
// desktop session's end. Nobody is there to answer a question then, so the program ends as its Exit does with
// none asked: what is being entered is dropped as on Cancel, and the session is closed.
#pragma once

#include <functional>

namespace ui {

// From now on such a request ends the program: `end_as_exit` runs (the program's Exit, asking nothing), then the
// program ends with os::EXIT_NORMAL. Called once, after the application object is made; a program that never
// calls it keeps the system's default for these signals.
//
// The signal only marks the request; the end runs from the event loop, at the first moment the program could
// take a click: never inside a trapped step (its transaction is let finish first), nor inside long work that
// turns the events itself (a search pass, a restore), which lets no timer run.
void EndOnRequest(std::function<void()> end_as_exit);

// True while such a request ends the program: windows then ask nothing and save nothing the user has not saved.
// A message box shown meanwhile is not shown: it gets its Cancel answer (else No, else its default) at once and
// is written to the standard error output instead.
bool EndingOnRequest();

}  // namespace ui
