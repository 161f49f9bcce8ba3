// The run of a program that works in one first window (its main window, or its only one).
#pragma once

namespace ui {

class Form;

// Shows the window and asks for its activation (its first activation runs the program's start-up, and a desktop
// without a window manager would never make it active by itself), then runs the event loop and returns its
// status. A request from outside to end the program (EndOnRequest) unloads the window, as the program's Exit does:
// its Form_QueryUnload and Form_Unload ask nothing while EndingOnRequest().
int RunProgramWindow(Form& window);

// The same for a program that is its one window: however the window closes, the program ends with it.
int RunProgramDialog(Form& window);

}  // namespace ui
