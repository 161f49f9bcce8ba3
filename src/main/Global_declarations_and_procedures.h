// The main program's shared state: the table recordsets that the start-up opens and keeps open for the whole
// run, the scratch stored query "query obj" with its last result, and the values that the program's windows
// pass to each other. The databases themselves (wsDefault, dbMain, dbTransactions) and the user's log
// (rsUsers_log) are the shared services' own (Shared_databases.h, Sessions.h); rsSetup is the settings store's.
#pragma once

#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/dao/dao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace sheld {

// Table-type recordsets on the main database, each kept on its current index and row between uses; a window
// sets the index it needs before it seeks.
extern dao::Recordset rsBooks;                     // Books Table
extern dao::Recordset rsDeregistered_books;        // Deregistered Books
extern dao::Recordset rsSubscriber;                // Subscriber table
extern dao::Recordset rsTerminated_subscriptions;  // terminated subscriptions table
extern dao::Recordset rsBooks_borrowed;            // Books borrowed table
extern dao::Recordset rsBooks_requested;           // Books requested table

// The logs of the transactions database.
extern dao::Recordset rsMain_log;
extern dao::Recordset rsBooks_log;
extern dao::Recordset rsSubscriber_log;

// The scratch query "query obj": every user replaces its SQL text (copying it into strLast_SQL first), sets its
// parameters and opens the result into rsQuery_result.
extern dao::QueryDef qdQuery_obj;
extern dao::Recordset rsQuery_result;
extern QString strLast_SQL;

// The current search result, paged by the search results window.
extern dao::Recordset rsSearch_results;
// The working database, made anew before each substring search.
extern dao::Database dbWorking;

// Values passed between windows; empty or zero until first set.
extern QString strCurrent_index;        // index of the record browser in use
extern QByteArray strSaved_bookmark;    // a row of a record browser to come back to
extern QString strLocate_key;           // the key typed in the locate dialog; empty when it was cancelled
extern QByteArray strEdit_bookmark;     // the row shown when New or Edit began; empty when the table was empty
extern QDateTime dtmAdjusted_date;      // the date chosen in the due date and expiry adjustment dialog
extern std::int16_t intMsg_answer;      // the answer of the last error or confirmation box

// Closes every recordset and both databases, as the program ends.
void Close_shared_files();

} // namespace sheld
