/*
 * Ties the start and end of a run together through lngSession: the start stores the new row's
 * number there, and the end seeks that number through a recordset it opens itself.
 */
#include "Sessions.h"

#include "Login_context.h"
#include "Schema_names.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include <QDateTime>

namespace sheld {

dao::Recordset rsUsers_log;

void Log_session_start(std::int16_t area)
{
    rsUsers_log.AddNew();
    rsUsers_log[schema::users_log::TIME_IN].SetValue(QDateTime::currentDateTime());
    rsUsers_log[schema::users_log::USER_NAME].SetValue(strUser_name);
    rsUsers_log[schema::users_log::AREA].SetValue(static_cast<int>(area));
    rsUsers_log.Update();
    // Update does not make the added row current; without this move the next line would not read
    // the new row's number.
    rsUsers_log.SetBookmark(rsUsers_log.LastModified());
    lngSession = rsUsers_log[schema::users_log::SESSION].Value().toInt();
    strLicensed_to = Read_setup_value("Licensed to", true);
}

void Log_session_end()
{
    rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE, dao::dbOpenTable);
    // Seek needs a table-type recordset with its index already chosen.
    rsUsers_log.SetIndex(schema::users_log::USER_LOG_INDEX);
    rsUsers_log.Seek("=", lngSession);
    if (rsUsers_log.NoMatch())
        return;
    rsUsers_log.Edit();
    rsUsers_log[schema::users_log::TIME_OUT].SetValue(QDateTime::currentDateTime());
    rsUsers_log.Update();
}

} // namespace sheld
