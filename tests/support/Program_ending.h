// Whether code ended the program: the tests turn the end of a program into os::ProgramEnded
// (os::SetEndProgramHook(os::ThrowProgramEnded)) and catch it here.
#pragma once

#include "platform/os/program_end.h"

#include <functional>

namespace sheld::testing {

// True when the work ended the program.
inline bool Ends_program(const std::function<void()>& work)
{
    try {
        work();
    } catch (const os::ProgramEnded&) {
        return true;
    }
    return false;
}

// What the program ending told, for work that ends it; -1 when the work ran through.
inline int Exit_status_of(const std::function<void()>& work)
{
    try {
        work();
    } catch (const os::ProgramEnded& ended) {
        return ended.code;
    }
    return -1;
}

}  // namespace sheld::testing
