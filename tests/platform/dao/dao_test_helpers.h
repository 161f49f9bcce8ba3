#pragma once
// Helpers shared by the engine layer's tests.
#include "platform/dao/dao.h"

#include <functional>

namespace dao::testing {

// The engine error number that `work` raised, 0 when it ran through.
inline int ErrorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.Number();
    }
    return 0;
}

}  // namespace dao::testing
