// Security: user 1 grants users 2 and 3 their access rights. One copy runs at a time.
#pragma once

namespace sheld {

// Runs the program on the application object made by its caller; returns the exit status.
int Run_Security();

}  // namespace sheld
