#include "main/program/Main_window_items.h"

#include "main/desks/borrow/frmBorrow.h"
#include "main/desks/request/frmRequests.h"
#include "main/desks/return/frmReturn.h"
#include "main/frmSheldmain.h"
#include "main/options/frmSetup.h"
#include "main/search/Modeless_showing.h"
#include "main/search/frmSearch.h"

#include "platform/ui/error_trap.h"

#include <QAction>

namespace sheld {

void mnuBorrow_Click() { Show_centred_or_bring_forward(&Borrow_desk()); }
void mnuReturn_Click() { Show_centred_or_bring_forward(&Return_desk()); }
void mnuRequest_Click() { Show_centred_or_bring_forward(&Request_desk()); }
void mnuSearch_Click() { Show_centred_or_bring_forward(&Search_window()); }

void mnuSetup_Click(frmSheldmain& main_window) { Show_options_dialog(&main_window); }

void Connect_window_items(frmSheldmain& main_window)
{
    const auto connect_item = [&main_window](QAction* item, void (*open)()) {
        QObject::connect(item, &QAction::triggered, &main_window, [open] { ui::Trap(open); });
    };
    // The task-switch menu's items do what the Task menu's do.
    for (QAction* item : {main_window.mnuBorrow, main_window.mnuSwap_Borrow})
        connect_item(item, mnuBorrow_Click);
    for (QAction* item : {main_window.mnuReturn, main_window.mnuSwap_Return})
        connect_item(item, mnuReturn_Click);
    for (QAction* item : {main_window.mnuRequest, main_window.mnuSwap_Request})
        connect_item(item, mnuRequest_Click);
    for (QAction* item : {main_window.mnuSearch, main_window.mnuSwap_Search})
        connect_item(item, mnuSearch_Click);
    QObject::connect(main_window.mnuSetup, &QAction::triggered, &main_window,
                     [&main_window] { mnuSetup_Click(main_window); });
}

} // namespace sheld
