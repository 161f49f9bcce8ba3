#pragma once

#include <functional>

namespace os {

// What a test's end hook throws. Deliberately not a vb::RuntimeError, so no error trap can swallow the end of
// the program.
struct ProgramEnded {
    int code;
};

// Ends the program: runs the work registered with AtProgramEnd (last registered first), then exits with the
// code. Tests install a hook that is called in place of the exit; the hook must not return (if it does, the
// process exits all the same).
[[noreturn]] void EndProgram(int code = 0);

// An empty hook restores the real exit.
void SetEndProgramHook(std::function<void(int)> hook);
// The ready hook for tests: throws ProgramEnded{code}.
void ThrowProgramEnded(int code);

// Work that must run before the program ends, such as closing its files. Each runs once, at the next
// EndProgram.
void AtProgramEnd(std::function<void()> work);

}  // namespace os
