/*
 * Sends an editor's text to the printer canvas as a single document. The font is set inside the
 * same guarded work as the printing, so an error in either step drops the document.
 */
#include "Text_printing.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/printer_canvas.h"

namespace sheld {

void Print_as_one_document(ui::PrinterCanvas& printer, const std::function<void()>& work)
{
    try {
        work();
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        // Passed on unchanged, whatever its type, so the caller still learns why printing stopped.
        throw;
    }
}

void Set_printer_font_from_editor(ui::PrinterCanvas& printer, const QFont& editor_font)
{
    printer.SetFontName(editor_font.family());
    printer.SetFontSize(editor_font.pointSizeF());
    printer.SetFontBold(editor_font.bold());
    printer.SetFontItalic(editor_font.italic());
    printer.SetFontUnderline(false);
}

void Print_editor_text(ui::PrinterCanvas& printer, const QString& text, const QFont& editor_font)
{
    Print_as_one_document(printer, [&] {
        Set_printer_font_from_editor(printer, editor_font);
        printer.Print(text);
    });
}

bool Selection_chosen(const ui::CommonDialog& dialog)
{
    return (dialog.Flags & ui::cdlPDSelection) != 0;
}

} // namespace sheld
