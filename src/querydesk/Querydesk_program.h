// Querydesk, the SQL console. It starts on its console window, whose first activation logs the user in.
#pragma once

namespace querydesk {

// Runs the program on the application object made by its caller; returns the exit status.
int Run_Querydesk();

}  // namespace querydesk
