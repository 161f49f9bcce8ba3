#include "main/program/Sheld_program.h"

#include "main/frmSheldmain.h"
#include "main/program/Main_window_items.h"

#include "platform/dao/workspace.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"
#include "platform/ui_dao/workspace_step_transaction.h"

namespace sheld {

int Run_Sheld()
{
    ui::Use_metric_compatible_fonts();
    // Each trapped step of a handler is one transaction of the workspace that the start-up opens the databases in.
    ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
    frmSheldmain main_window;
    Connect_window_items(main_window);
    return ui::RunProgramWindow(main_window);
}

} // namespace sheld
