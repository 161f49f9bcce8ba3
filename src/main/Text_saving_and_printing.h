// Saving and printing the text that a window shows (a report, a page of search results) through the program's
// common dialog.
#pragma once

#include <QString>

namespace ui {
class CommonDialog;
}

namespace sheld {

// Shows the save dialog under this title for text files; after OK, writes the text and one CR LF to the file
// chosen, replacing it, under the error trap. Cancel writes nothing.
void Save_text_as(ui::CommonDialog& dialog, const QString& title, const QString& text);

// Shows the printer dialog with these flags; after OK, prints the text and ends the document, under the error trap.
// A document that fails half way is abandoned, so that Retry prints the text once, from its start. An empty font
// name leaves the printer's own font. Cancel prints nothing.
void Print_text(ui::CommonDialog& dialog, long flags, const QString& text, const QString& font_name = {});

}  // namespace sheld
