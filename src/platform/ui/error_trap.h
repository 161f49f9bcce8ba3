#pragma once

#include <functional>

namespace ui {

// The icon of the trap's error box: the warning icon of nearly every handler, or none for the few handlers that
// show the box without one.
enum class ErrorIcon { Warning, None };

// Runs a step of an event handler under the error trap. When the step raises an error (a vb::RuntimeError or any
// std::exception), its database work is undone and the error's description is shown in a box titled "Error" with
// the warning icon and the buttons Retry and Cancel: Retry runs the step again, Cancel returns false. Returns true
// once the step has run through. A caller may ask for the box without its icon.
//
// Each run of the step is one database transaction (see StepTransaction): begun before the step, committed when
// it returns, rolled back before the error box appears, so a retried step never writes twice, a cancelled one
// leaves nothing behind, and no transaction stays open while the box waits for the user. A trapped step inside
// another one works in a savepoint of the outer step's transaction.
//
// A ui::FatalVerdict rolls the step back and ends the program after its box (EndWithVerdict): at once when the
// step is the outermost, else through the enclosing step, so that the box never waits inside a transaction.
// Other exceptions (such as os::ProgramEnded of the tests' end hook) roll the step back and pass through
// unchanged.
bool Trap(const std::function<void()>& step, ErrorIcon icon = ErrorIcon::Warning);

// The same for a step that reads what it is about to write on (a check, then the writes it allows): as the
// outermost step it takes the databases' write locks at its start, so two programs running such steps at once
// take turns, the second seeing what the first wrote. Inside another step it is Trap.
bool TrapWriting(const std::function<void()>& step);

// The trap's reporting alone, with no transaction: for work that runs its own transactions and lets the events
// run meanwhile (the substring search's pass), so that the handlers those events reach keep their own.
bool RetryOnError(const std::function<void()>& attempt, ErrorIcon icon = ErrorIcon::Warning);

// The same for the handlers where Cancel ends the program (os::EndProgram with os::EXIT_AFTER_FAILURE), so that
// a window whose set-up failed never becomes usable.
void TrapOrEndProgram(const std::function<void()>& step, ErrorIcon icon = ErrorIcon::Warning);

}  // namespace ui
