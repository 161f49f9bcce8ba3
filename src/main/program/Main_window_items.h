// The main window's items that open the program's other windows: the desks and the search window (modeless,
// brought forward when already open) from the Task menu and the task-switch menu, the Options dialog (modal)
// from the Tools menu and the record forms (modal) from the Database menu. The modeless windows are made as
// windows of the main window and handed its task-switch menu here, so that they need not know the main window.
#pragma once

namespace sheld {

class frmSheldmain;

void Connect_window_items(frmSheldmain& main_window);

void mnuBorrow_Click(frmSheldmain& main_window);
void mnuReturn_Click(frmSheldmain& main_window);
void mnuRequest_Click(frmSheldmain& main_window);
void mnuSearch_Click(frmSheldmain& main_window);
void mnuSetup_Click(frmSheldmain& main_window);
// The record forms and their viewers, modal.
void mnuBooks_Click(frmSheldmain& main_window);
void mnuDeregistered_books_Click(frmSheldmain& main_window);
void mnuSubscribers_Click(frmSheldmain& main_window);
void mnuCancelled_subscriptions_Click(frmSheldmain& main_window);

} // namespace sheld
