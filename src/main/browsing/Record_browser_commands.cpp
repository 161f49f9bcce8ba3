#include "main/browsing/Record_browser_commands.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Bookmark_return.h"
#include "main/frmReport.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/vb/number_conversion.h"

#include <limits>

namespace sheld {

namespace {

// The indexes whose first field is a number (or a date, whose key the locate dialog makes a serial day).
bool Has_number_key(const QString& index)
{
    return index.compare(schema::books::BOOK_NUMBER_INDEX, Qt::CaseInsensitive) == 0 || Is_date_index(index);
}

// Seeks the locate key on the index in use; true when a record was found.
bool Seek_locate_key(dao::Recordset& recordset)
{
    if (!Has_number_key(recordset.Index())) {
        recordset.Seek(QStringLiteral(">="), strLocate_key);
        return !recordset.NoMatch();
    }
    const double key = vb::Val(strLocate_key);
    // No book number or date lies beyond the engine's whole numbers.
    if (key > double(std::numeric_limits<std::int32_t>::max()))
        return false;
    recordset.Seek(QStringLiteral(">="), std::max(key, double(std::numeric_limits<std::int32_t>::min())));
    return !recordset.NoMatch();
}

// The record on show may have been deleted at another station while the user was in a dialog: the first record
// is current then. True when the saved record was gone.
bool Saved_record_gone(dao::Recordset& recordset)
{
    return !Return_to_bookmark_or_first(recordset, strSaved_bookmark);
}

bool Return_to_saved_record(dao::Recordset& recordset)
{
    recordset.SetIndex(strCurrent_index);
    return Saved_record_gone(recordset);
}

}  // namespace

bool Sort_record_browser(QWidget* owner, dao::Recordset& recordset, const Record_browser_names& names)
{
    if (!ui::Trap([&] {
            strSaved_bookmark = recordset.Bookmark();
            strCurrent_index = recordset.Index();
        }))
        return false;
    Choose_sort_index(owner, names.sortTable, names.indexes);
    bool gone = false;
    ui::Trap([&] { gone = Return_to_saved_record(recordset); });
    return gone;
}

bool Locate_in_record_browser(QWidget* owner, dao::Recordset& recordset, const Record_browser_names& names)
{
    Ask_locate_key(owner, names.locateTable, recordset.Index());
    if (strLocate_key.isEmpty())
        return false;
    bool found = false;
    bool gone = false;
    if (!ui::Trap([&] {
            strSaved_bookmark = recordset.Bookmark();
            found = Seek_locate_key(recordset);
            if (!found)
                gone = Saved_record_gone(recordset);
        }))
        return false;
    if (!found)
        ui::MsgBox(QStringLiteral("Match not found."), ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Locate"));
    return found || gone;
}

bool Report_on_record(QWidget* owner, ui::CommonDialog& common_dialog, dao::Recordset& recordset,
                      const std::function<QString()>& build)
{
    QString text;
    bool gone = false;
    if (!ui::Trap([&] {
            // The record on show is read again: another station may have deleted it since it was shown, and there
            // is no report of a record that is no longer there.
            strSaved_bookmark = recordset.Bookmark();
            gone = Saved_record_gone(recordset);
            if (!gone)
                text = build();
        }))
        return false;
    if (gone) {
        ui::ShowVerdict(Record_not_located_notice());
        return true;
    }
    Show_report(text, common_dialog, owner);
    ui::Trap([&] { gone = Return_to_saved_record(recordset); });
    return gone;
}

void Move_next_wrapping(dao::Recordset& recordset)
{
    recordset.MoveNext();
    if (recordset.Eof()) {
        ui::Beep();
        recordset.MoveFirst();
    }
}

void Move_previous_wrapping(dao::Recordset& recordset)
{
    recordset.MovePrevious();
    if (recordset.Bof()) {
        ui::Beep();
        recordset.MoveLast();
    }
}

}  // namespace sheld
