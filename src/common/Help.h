// Context help: the topic of a window, shown in the help window.
#pragma once

#include <cstdint>

namespace sheld {

// Opens the help at the topic of the context number. Errors reach the caller.
void Show_help(std::int32_t context);

} // namespace sheld
