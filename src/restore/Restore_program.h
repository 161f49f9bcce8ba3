// Restore: rebuilds the main and transactions databases from a backup file. One copy runs at a time.
#pragma once

namespace restore {

// Runs the program on the application object made by its caller; returns the exit status.
int Run_Restore();

}  // namespace restore
