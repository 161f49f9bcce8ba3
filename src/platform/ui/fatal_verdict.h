// The end of a program after a failure that it cannot go on after: the window code that catches a
// ui::FatalVerdict (verdict.h) shows its box here and ends the program, and so does the code at the edge of a
// program's start-up or of its event loop for any other exception that reaches it.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>

namespace ui {

// Shows the verdict's box, then ends the program (os::EndProgram with os::EXIT_AFTER_FAILURE).
[[noreturn]] void EndWithVerdict(const FatalVerdict& fatal);

// Call inside a catch block only: ends the program after the exception being handled, which nothing nearer took.
// A FatalVerdict ends it as EndWithVerdict does; any other exception shows its description (ErrorDescription)
// in a critical box titled `title`, then the program ends with `code`. A trapped step still open (the exception
// left a handler of a nested event loop) is rolled back first, so that the box never waits inside a transaction.
// What only tests throw passes through unchanged: the end of the program (os::ProgramEnded) and a mistake in a
// test's script.
[[noreturn]] void EndAfterUncaughtException(const QString& title, int code);

}  // namespace ui
