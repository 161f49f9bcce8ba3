// Sheld, the circulation program, from its start to its end.
#pragma once

namespace sheld {

// Runs the program on the application object made by its caller: the main window, whose first activation runs
// the start-up; returns the exit status.
int Run_Sheld();

} // namespace sheld
