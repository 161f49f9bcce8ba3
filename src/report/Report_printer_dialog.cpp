/*
 * Sets title and flags afresh before each showing, since one dialog object can serve both uses;
 * only the report's printer dialog rules out a selection.
 */
#include "Report_printer_dialog.h"

#include "platform/ui/common_dialog.h"

namespace report {

bool Choose_report_printer(ui::CommonDialog& dialog)
{
    dialog.DialogTitle.clear();
    dialog.Flags = ui::cdlPDNoSelection | ui::cdlPDNoPageNums;
    return dialog.ShowPrinter();
}

bool Choose_text_printer(ui::CommonDialog& dialog)
{
    dialog.DialogTitle.clear();
    dialog.Flags = ui::cdlPDNoPageNums | ui::cdlPDUseDevModeCopies;
    return dialog.ShowPrinter();
}

} // namespace report
