/*
 * Both functions set up the caller's dialog, show it, and work only after OK. The writing or
 * printing runs inside ui::Trap, the dialog outside it.
 */
#include "main/Text_saving_and_printing.h"

#include "New_line.h"

#include "platform/os/text_file.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/printer_canvas.h"

namespace sheld {

void Save_text_as(ui::CommonDialog& dialog, const QString& title, const QString& text)
{
    dialog.DialogTitle = title;
    dialog.Filter = QStringLiteral("Text Files (*.TXT)|*.txt");
    dialog.Flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNPathMustExist;
    if (!dialog.ShowSave())
        return;
    const QString path = dialog.FileName;
    // The extra CR_LF goes on even when the text already ends in a line break.
    ui::Trap([&] { os::ReplaceTextFile(path, text + CR_LF); });
}

void Print_text(ui::CommonDialog& dialog, long flags, const QString& text, const QString& font_name)
{
    // The printer dialog has its own title; the one left by a save would mislead.
    dialog.DialogTitle.clear();
    dialog.Flags = flags;
    if (!dialog.ShowPrinter())
        return;
    ui::Trap([&] {
        ui::PrinterCanvas& printer = ui::Printer();
        try {
            if (!font_name.isEmpty())
                printer.SetFontName(font_name);
            printer.Print(text);
            printer.EndDoc();
        } catch (...) {
            // Abandons the half-made document first, then rethrows, so that the trap still
            // receives the original error.
            printer.KillDoc();
            throw;
        }
    });
}

}  // namespace sheld
