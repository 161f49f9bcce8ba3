#include "main/program/Main_window_items.h"

#include "main/books/FrmBooks_deregistered.h"
#include "main/books/frmBooks.h"
#include "main/desks/borrow/frmBorrow.h"
#include "main/desks/request/frmRequests.h"
#include "main/desks/return/frmReturn.h"
#include "main/frmSheldmain.h"
#include "main/options/frmSetup.h"
#include "main/search/frmSearch.h"
#include "main/subscribers/frmSubscribers.h"
#include "main/subscribers/frmTerminated_subscriptions.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/single_window.h"

#include <QAction>
#include <QMenu>

namespace sheld {

namespace {

// The window gets the main window's task-switch menu, for its F2.
template <typename Window>
void Show_with_task_switch_menu(Window& window, frmSheldmain& main_window)
{
    window.Set_task_switch_menu({main_window.mnuTaskSwap, main_window.mnuSwap_New});
    ui::Show_centred_or_bring_forward(&window);
}

// A record form or viewer, made anew at each opening and shown modally; it saves and prints its reports through
// the main window's common dialog.
template <typename Window>
void Show_record_window(frmSheldmain& main_window)
{
    Window window(main_window.SheldCommonDialog, &main_window);
    window.exec();
}

}  // namespace

void mnuBorrow_Click(frmSheldmain& main_window)
{
    Show_with_task_switch_menu(Borrow_desk(&main_window), main_window);
}
void mnuReturn_Click(frmSheldmain& main_window)
{
    Show_with_task_switch_menu(Return_desk(&main_window), main_window);
}
void mnuRequest_Click(frmSheldmain& main_window)
{
    Show_with_task_switch_menu(Request_desk(&main_window), main_window);
}
void mnuSearch_Click(frmSheldmain& main_window)
{
    Show_with_task_switch_menu(Search_window(&main_window), main_window);
}

void mnuSetup_Click(frmSheldmain& main_window) { Show_options_dialog(&main_window); }

void mnuBooks_Click(frmSheldmain& main_window) { Show_record_window<frmBooks>(main_window); }
void mnuDeregistered_books_Click(frmSheldmain& main_window) { Show_record_window<FrmBooks_deregistered>(main_window); }
void mnuSubscribers_Click(frmSheldmain& main_window) { Show_record_window<frmSubscribers>(main_window); }
void mnuCancelled_subscriptions_Click(frmSheldmain& main_window)
{
    Show_record_window<frmTerminated_subscriptions>(main_window);
}

void Connect_window_items(frmSheldmain& main_window)
{
    const auto connect_item = [&main_window](QAction* item, void (*open)(frmSheldmain&)) {
        QObject::connect(item, &QAction::triggered, &main_window, [open, &main_window] {
            ui::Trap([open, &main_window] { open(main_window); });
        });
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
    // A record form traps its own steps: one around the whole modal window would hold a transaction open while
    // it waits for the user.
    const auto connect_modal = [&main_window](QAction* item, void (*open)(frmSheldmain&)) {
        QObject::connect(item, &QAction::triggered, &main_window, [open, &main_window] { open(main_window); });
    };
    connect_modal(main_window.mnuBooks, mnuBooks_Click);
    connect_modal(main_window.mnuDeregistered_books, mnuDeregistered_books_Click);
    connect_modal(main_window.mnuSubscribers, mnuSubscribers_Click);
    connect_modal(main_window.mnuCancelled_subscriptions, mnuCancelled_subscriptions_Click);
    connect_modal(main_window.mnuSetup, mnuSetup_Click);
}

} // namespace sheld
