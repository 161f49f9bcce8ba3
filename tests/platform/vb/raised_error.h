#pragma once

#include "platform/vb/runtime_error.h"

#include <functional>

// The runtime error number that a call raises, 0 when it raises none.
inline int RaisedErrorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}
