// Backup: copies the four logs and the settings store into a new backup file. One copy runs at a time.
#pragma once

namespace backup {

// Runs the program on the application object made by its caller; returns the exit status.
int Run_Backup();

}  // namespace backup
