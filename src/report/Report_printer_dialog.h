// The printer dialogs of the report writer. Each lets the user pick a printer, its paper and orientation, or a
// PDF file to print into.
#pragma once

namespace ui {
class CommonDialog;
}

namespace report {

// Before a columnar report or merge letters (and for the paper width): the printer and paper they go to. False
// when the user cancelled.
bool Choose_report_printer(ui::CommonDialog& dialog);

// Before the editor's text is printed: also lets the user print only the selection. False when cancelled.
bool Choose_text_printer(ui::CommonDialog& dialog);

} // namespace report
