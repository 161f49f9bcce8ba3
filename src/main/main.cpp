// Sheld, the circulation program. It starts on its main window, whose first activation runs the start-up.
#include "main/frmSheldmain.h"
#include "main/program/Main_window_items.h"

#include "platform/dao/workspace.h"
#include "platform/ui/application.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui_dao/workspace_step_transaction.h"


int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::Use_metric_compatible_fonts();
    // Each trapped step of a handler is one transaction of the workspace that the start-up opens the databases in.
    ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
    sheld::frmSheldmain main_window;
    sheld::Connect_window_items(main_window);
    main_window.show();
    // The start-up runs when the window first becomes active; a desktop without a window manager would never
    // make it so by itself.
    main_window.activateWindow();
    return app.exec();
}
