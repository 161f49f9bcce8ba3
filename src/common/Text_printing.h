// Printing a text that a user edits (the report writer's text, the SQL console's statement) on the printer
// canvas, as one document.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

namespace ui {
class CommonDialog;
class PrinterCanvas;
}

namespace sheld {

// Runs the work as one document and ends it: an error abandons it before it reaches the caller, so that nothing
// half printed goes out and a retry starts a new document.
void Print_as_one_document(ui::PrinterCanvas& printer, const std::function<void()>& work);

// The editor's font name, size, bold and italic on the printer (never underlined).
void Set_printer_font_from_editor(ui::PrinterCanvas& printer, const QFont& editor_font);

// The text in the editor's font, its line breaks starting new lines, followed by a line end.
void Print_editor_text(ui::PrinterCanvas& printer, const QString& text, const QFont& editor_font);

// Whether the user asked for the selection alone in the last printer dialog.
bool Selection_chosen(const ui::CommonDialog& dialog);

} // namespace sheld
