/*
 * Holds the single definition of each shared object that the header declares extern, and closes
 * them together at the end of the run.
 */
#include "main/Global_declarations_and_procedures.h"

namespace sheld {

dao::Recordset rsBooks;
dao::Recordset rsDeregistered_books;
dao::Recordset rsSubscriber;
dao::Recordset rsTerminated_subscriptions;
dao::Recordset rsBooks_borrowed;
dao::Recordset rsBooks_requested;

dao::Recordset rsMain_log;
dao::Recordset rsBooks_log;
dao::Recordset rsSubscriber_log;

dao::QueryDef qdQuery_obj;
dao::Recordset rsQuery_result;
QString strLast_SQL;

dao::Recordset rsSearch_results;
dao::Database dbWorking;

QString strCurrent_index;
QByteArray strSaved_bookmark;
QString strLocate_key;
QByteArray strEdit_bookmark;
QDateTime dtmAdjusted_date;
std::int16_t intMsg_answer = 0;

void Close_shared_files()
{
    // rsSetup and rsUsers_log are defined elsewhere but closed here too, since they have to go
    // before the databases below.
    for (dao::Recordset* recordset :
         {&rsBooks, &rsDeregistered_books, &rsSubscriber, &rsTerminated_subscriptions, &rsSetup, &rsBooks_borrowed,
          &rsBooks_requested, &rsMain_log, &rsBooks_log, &rsSubscriber_log, &rsUsers_log, &rsQuery_result,
          &rsSearch_results})
        recordset->Close();
    // Assigning an empty QueryDef lets go of the stored query before its database closes.
    qdQuery_obj = dao::QueryDef();
    dbWorking.Close();
    dbMain.Close();
    dbTransactions.Close();
}

} // namespace sheld
