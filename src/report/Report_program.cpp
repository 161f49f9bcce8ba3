/*
 * Puts metric-compatible fonts in use before the main window is built, then runs that window until
 * it closes.
 */
#include "Report_program.h"

#include "frmReport.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"

namespace report {

int Run_Report()
{
    ui::Use_metric_compatible_fonts();
    frmReport window;
    return ui::RunProgramDialog(window);
}

}  // namespace report
