// Report, the report and mail-merge writer. It starts on its main window, whose first activation logs the user in.
#pragma once

namespace report {

// Runs the program on the application object made by its caller; returns the exit status.
int Run_Report();

}  // namespace report
