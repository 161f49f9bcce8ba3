// The Sort, Locate and Report commands as every record browser runs them on its table recordset. The dialogs
// and the report window wait for the user outside any trapped step, so no transaction is open meanwhile.
#pragma once

#include "main/browsing/Record_browser_indexes.h"

#include "platform/dao/recordset.h"

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class CommonDialog;
}

namespace sheld {

// Each command keeps the record on show current, or, when another station has deleted it meanwhile, makes the
// first record in the order current (none on a table left empty) and returns true, for the browser to show it.

// Lets the user choose the index in the sort dialog; the chosen one (or, after Cancel, the one in use) is
// selected on the recordset and the record on show stays current. The window is not redrawn unless the record
// on show was gone.
bool Sort_record_browser(QWidget* owner, dao::Recordset& recordset, const Record_browser_names& names);

// Asks for a key in the locate dialog and seeks the first record at or after it in the order in use: a number
// (the number the key begins with; a date's serial day) on the number and date indexes, the text on the others.
// True when a record was found and is current, for the browser to show; "Match not found." is shown here and
// the record on show stays current (true when it was gone). False also when the dialog was cancelled or left
// empty.
bool Locate_in_record_browser(QWidget* owner, dao::Recordset& recordset, const Record_browser_names& names);

// Shows the text that `build` makes of the record on show in the report window; afterwards the index named by
// strCurrent_index is selected and the record on show is current again. A record on show that is gone already
// when the command is given is reported as not located, and the first record is current.
bool Report_on_record(QWidget* owner, ui::CommonDialog& common_dialog, dao::Recordset& recordset,
                      const std::function<QString()>& build);

// Next and Previous of the read-only viewers: past either end of the order they go round to the other end,
// with a beep.
void Move_next_wrapping(dao::Recordset& recordset);
void Move_previous_wrapping(dao::Recordset& recordset);

}  // namespace sheld
