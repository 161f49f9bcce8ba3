/*
 * Restores a recordset's position from a bookmark, falling back to the first record, and words the
 * notice for a record that is gone.
 */
#include "main/browsing/Bookmark_return.h"

#include "platform/dao/error.h"
#include "platform/ui/message_box.h"

namespace sheld {

bool Return_to_bookmark_or_first(dao::Recordset& recordset, const QByteArray& bookmark)
{
    try {
        recordset.SetBookmark(bookmark);
        return true;
    } catch (const dao::Error& error) {
        // Other errors go on to the caller, so false means only an invalid bookmark.
        if (error.Number() != dao::errInvalidBookmark)
            throw;
    }
    if (recordset.HasAtLeast(1))
        recordset.MoveFirst();
    return false;
}

ui::Verdict Record_not_located_notice()
{
    return {QStringLiteral("The library record for the currently displayed record could not be located."),
            ui::vbOKOnly | ui::vbCritical, QStringLiteral("Error")};
}

}  // namespace sheld
