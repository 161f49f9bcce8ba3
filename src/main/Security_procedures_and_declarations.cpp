/*
 * Reloads the access rights, then sets each gated item from blnAccess_rights; with no main window
 * the rights are still loaded, but no menu changes.
 */
#include "main/Security_procedures_and_declarations.h"

#include "main/frmSheldmain.h"

#include "Access_rights.h"
#include "Login_context.h"

#include <QAction>

namespace sheld {

void Apply_menu_rights()
{
    Load_access_rights();
    frmSheldmain* main_window = frmSheldmain::Instance();
    if (main_window == nullptr)
        return;
    for (const frmSheldmain::Gated_item& gated : main_window->Gated_items())
        gated.item->setEnabled(blnAccess_rights[gated.right]);
}

} // namespace sheld
