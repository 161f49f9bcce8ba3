#include "Sessions.h"

#include "Login_context.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include <QDateTime>

namespace sheld {

dao::Recordset rsUsers_log;

void Log_session_start(std::int16_t area)
{
    rsUsers_log.AddNew();
    rsUsers_log["Time in"].SetValue(QDateTime::currentDateTime());
    rsUsers_log["User name"].SetValue(strUser_name);
    rsUsers_log["Area"].SetValue(static_cast<int>(area));
    rsUsers_log.Update();
    rsUsers_log.SetBookmark(rsUsers_log.LastModified());
    lngSession = rsUsers_log["Session"].Value().toInt();
    strLicensed_to = Read_setup_value("Licensed to", true);
}

void Log_session_end()
{
    rsUsers_log = dbTransactions.OpenRecordset("User's log", dao::dbOpenTable);
    rsUsers_log.SetIndex("User log index");
    rsUsers_log.Seek("=", lngSession);
    if (rsUsers_log.NoMatch())
        return;
    rsUsers_log.Edit();
    rsUsers_log["Time out"].SetValue(QDateTime::currentDateTime());
    rsUsers_log.Update();
}

} // namespace sheld
