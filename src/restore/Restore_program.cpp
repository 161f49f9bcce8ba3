/*
 * Sets the fonts, then makes the restore window and runs it as a dialog.
 */
#include "Restore_program.h"

#include "frmRestore.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"

namespace restore {

int Run_Restore()
{
    ui::Use_metric_compatible_fonts();
    frmRestore window;
    return ui::RunProgramDialog(window);
}

}  // namespace restore
