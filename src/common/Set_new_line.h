// The start of a program's windows: the line break set for its messages, and the beep that says it started.
#pragma once

namespace sheld {

// Sets strNew_line (New_line.h) and sounds the system beep (each program does this as it starts).
void Set_new_line();

} // namespace sheld
