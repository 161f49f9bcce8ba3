#include "main/Start_up_sequence.h"

#include "main/Clock_text.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Security_procedures_and_declarations.h"
#include "main/frmSheldmain.h"

#include "Area_codes.h"
#include "Display_formats.h"
#include "New_line.h"
#include "Password_prompt.h"
#include "Program_end.h"
#include "Sessions.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/runtime_error.h"

#include <QTimer>

namespace sheld {

namespace {

// Only the exact text "1" switches a start-up choice on.
bool Setting_is_on(const QString& key)
{
    return Read_setup_value(key, true) == QStringLiteral("1");
}

} // namespace

void Open_main_database()
{
    wsDefault = &dao::DefaultWorkspace();
    dbMain = wsDefault->OpenDatabase(Read_config_value(QStringLiteral("Sheld_db_path")));
}

void Open_transaction_logs()
{
    dbTransactions = wsDefault->OpenDatabase(Read_config_value(QStringLiteral("Logscope_db_path")));
}

// The tables are named as other windows spell them; the engine finds names in any case.
void Initialise_recordsets()
{
    rsBooks = dbMain.OpenRecordset(QStringLiteral("Books table"), dao::dbOpenTable);
    rsDeregistered_books = dbMain.OpenRecordset(QStringLiteral("Deregistered books"), dao::dbOpenTable);
    rsSubscriber = dbMain.OpenRecordset(QStringLiteral("subscriber table"), dao::dbOpenTable);
    rsTerminated_subscriptions =
        dbMain.OpenRecordset(QStringLiteral("Terminated subscriptions table"), dao::dbOpenTable);
    rsSetup = dbMain.OpenRecordset(QStringLiteral("setup table"), dao::dbOpenTable);
    rsBooks_borrowed = dbMain.OpenRecordset(QStringLiteral("books borrowed table"), dao::dbOpenTable);
    rsBooks_requested = dbMain.OpenRecordset(QStringLiteral("books requested table"), dao::dbOpenTable);
    qdQuery_obj = dbMain.QueryDefs(QStringLiteral("query obj"));
    rsMain_log = dbTransactions.OpenRecordset(QStringLiteral("Main log"));
    rsBooks_log = dbTransactions.OpenRecordset(QStringLiteral("Books log"));
    rsSubscriber_log = dbTransactions.OpenRecordset(QStringLiteral("Subscriber log"));
    rsUsers_log = dbTransactions.OpenRecordset(QStringLiteral("User's log"));
}

void Confirm_system_date()
{
    if (!Setting_is_on(QStringLiteral("Confirm date")))
        return;
    const QDateTime now = vb::Now();
    const QString question = QStringLiteral("The date according to the system is ") +
                             vb::Format(vb::Date(), strDate_format) + QStringLiteral(" and the time is ") +
                             Clock_text(now.time()) + strNew_line + QStringLiteral("Is this correct?");
    if (ui::MsgBox(question, ui::vbQuestion | ui::vbYesNo, QStringLiteral("Confirm date and time")) == ui::vbNo) {
        ui::MsgBox(QStringLiteral("Please correct the date using Windows."), ui::vbInformation,
                   QStringLiteral("Wrong Date"));
        os::EndProgram(0);
    }
}

void Run_start_up_sequence(frmSheldmain& main_window, QWidget* start_up_window)
{
    try {
        Set_new_line();
        Open_main_database();
        Open_transaction_logs();
        Initialise_recordsets();
        Prompt_for_password(false, start_up_window, Prompt_place::Just_above);
        Apply_menu_rights();
        Load_display_formats();
        Log_session_start(AREA_MAIN);
        Confirm_system_date();
        if (Setting_is_on(QStringLiteral("Summary stats")))
            main_window.Show_statistics();
        main_window.Timer1->start();
    } catch (const vb::RuntimeError& error) {
        // The start-up has no error trap: the program cannot run without what failed.
        End_with_critical_message(error.Description(), QStringLiteral("Sheldara"));
    }
}

} // namespace sheld
