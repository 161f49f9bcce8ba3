#pragma once

#include <functional>

namespace os {

// The exit statuses of the programs: a normal end (Exit, or an end asked for by a signal or by the desktop
// session's end), and an end after a failure's box (a start-up that could not finish, a refused log-in, a failed
// set-up, an error no handler took), so that a script can tell the two apart.
inline constexpr int EXIT_NORMAL = 0;
inline constexpr int EXIT_AFTER_FAILURE = 1;

// What a test's end hook throws. Deliberately not a vb::RuntimeError, so no error trap can swallow the end of
// the program.
struct ProgramEnded {
    int code;
};

// Ends the program: runs the work registered with AtProgramEnd (last registered first), then exits with the
// code. Tests install a hook that is called in place of the exit; the hook must not return (if it does, the
// process exits all the same).
[[noreturn]] void EndProgram(int code = EXIT_NORMAL);

// An empty hook restores the real exit.
void SetEndProgramHook(std::function<void(int)> hook);
// The ready hook for tests: throws ProgramEnded{code}.
void ThrowProgramEnded(int code);

// Work that must run before the program ends, such as closing its files. Each runs once, at the next
// EndProgram.
void AtProgramEnd(std::function<void()> work);

}  // namespace os
