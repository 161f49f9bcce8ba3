#include "Backup_program.h"

#include "frmBackup.h"

#include "platform/dao/workspace.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"
#include "platform/ui_dao/workspace_step_transaction.h"

namespace backup {

int Run_Backup()
{
    ui::Use_metric_compatible_fonts();
    // Each trapped step of a handler is one transaction of the workspace that the start-up opens the databases in.
    ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
    frmBackup window;
    return ui::RunProgramDialog(window);
}

}  // namespace backup
