// The main window's items that open the program's other windows: the desks and the search window (modeless,
// brought forward when already open) from the Task menu and the task-switch menu, and the Options dialog
// (modal) from the Tools menu. The shell cannot open them itself: they show its task-switch menu, so they are
// built on it.
#pragma once

namespace sheld {

class frmSheldmain;

void Connect_window_items(frmSheldmain& main_window);

void mnuBorrow_Click();
void mnuReturn_Click();
void mnuRequest_Click();
void mnuSearch_Click();
void mnuSetup_Click(frmSheldmain& main_window);

} // namespace sheld
