// The indexes that each record browser offers in its sort dialog, in the order they are listed, and the table
// names its sort and locate dialogs show.
#pragma once

#include <QString>
#include <QStringList>

namespace sheld {

struct Record_browser_names {
    QString sortTable;    // shown by the sort dialog
    QString locateTable;  // shown by the locate dialog
    QStringList indexes;
};

extern const Record_browser_names BOOKS_BROWSER;                     // frmBooks
extern const Record_browser_names DEREGISTERED_BOOKS_BROWSER;        // FrmBooks_deregistered
extern const Record_browser_names SUBSCRIBERS_BROWSER;               // frmSubscribers
extern const Record_browser_names TERMINATED_SUBSCRIPTIONS_BROWSER;  // frmTerminated_subscriptions

}  // namespace sheld
