// Logscope, the transaction log viewer. It starts on its main window, whose first activation runs the start-up;
// several copies may run side by side.
#pragma once

namespace logscope {

// Runs the program on the application object made by its caller; returns the exit status.
int Run_Logscope();

}  // namespace logscope
