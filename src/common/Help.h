// Context help: the topic of a window, shown in the help window.
#pragma once

namespace sheld {

// Opens the help at the topic of the context number. Errors reach the caller.
void Show_help(long context);

} // namespace sheld
