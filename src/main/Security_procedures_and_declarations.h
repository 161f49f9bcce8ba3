// The main program's use of the access rights: its menus follow the logged-in user's rights.
#pragma once

namespace sheld {

// Loads the logged-in user's access rights and enables each menu item of the main window that a right gates
// (both the menu bar and the task-switch menu) only when the user holds that right.
void Apply_menu_rights();

} // namespace sheld
