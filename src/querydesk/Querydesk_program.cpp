/*
 * Sets the substitute fonts first, then builds the console window and runs it until it closes.
 */
#include "Querydesk_program.h"

#include "frmDirect_SQL.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/program_window.h"

namespace querydesk {

int Run_Querydesk()
{
    ui::Use_metric_compatible_fonts();
    frmDirect_SQL window;
    return ui::RunProgramDialog(window);
}

}  // namespace querydesk
