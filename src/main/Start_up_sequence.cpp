/*
 * Builds the start-up as a list of named steps and runs them in order on one thread of control.
 * The steps pass nothing to each other directly: each leaves its result in shared globals such as
 * wsDefault, dbMain and dbTransactions, which later steps use, so their order matters. An
 * exception from a step stops the list and ends the program, while a No to the date question ends
 * it from inside its step.
 */
#include "main/Start_up_sequence.h"

#include "main/Clock_text.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Security_procedures_and_declarations.h"
#include "main/frmSheldmain.h"

#include "Area_codes.h"
#include "Display_formats.h"
#include "New_line.h"
#include "Pair_replacement.h"
#include "Set_new_line.h"
#include "Password_prompt.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/os/program_end.h"
#include "platform/ui/fatal_verdict.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QTimer>

namespace sheld {

namespace {

// Only the exact text "1" switches a start-up choice on.
bool Setting_is_on(const QString& key)
{
    return Read_setup_value(key, true) == QStringLiteral("1");
}

} // namespace

// Sets wsDefault, through which Open_transaction_logs opens its database too, so this must run
// before that step.
void Open_main_database()
{
    wsDefault = &dao::DefaultWorkspace();
    Finish_pair_replacement();
    dbMain = wsDefault->OpenDatabase(Read_config_value(SHELD_DB_PATH_KEY));
}

void Open_transaction_logs()
{
    dbTransactions = wsDefault->OpenDatabase(Read_config_value(LOGSCOPE_DB_PATH_KEY));
}

// Needs both databases open: the seven tables and the stored query come from dbMain, the four logs
// from dbTransactions. The tables are opened as dbOpenTable; the logs name no type and take the
// default of OpenRecordset.
void Initialise_recordsets()
{
    rsBooks = dbMain.OpenRecordset(schema::books::TABLE, dao::dbOpenTable);
    rsDeregistered_books = dbMain.OpenRecordset(schema::deregistered_books::TABLE, dao::dbOpenTable);
    rsSubscriber = dbMain.OpenRecordset(schema::subscribers::TABLE, dao::dbOpenTable);
    rsTerminated_subscriptions = dbMain.OpenRecordset(schema::terminated_subscriptions::TABLE, dao::dbOpenTable);
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE, dao::dbOpenTable);
    rsBooks_borrowed = dbMain.OpenRecordset(schema::books_borrowed::TABLE, dao::dbOpenTable);
    rsBooks_requested = dbMain.OpenRecordset(schema::books_requested::TABLE, dao::dbOpenTable);
    // The quick statistics write their SQL into this query, so it must be set before the
    // Show_summary_statistics step.
    qdQuery_obj = dbMain.QueryDefs(schema::queries::QUERY_OBJ);
    rsMain_log = dbTransactions.OpenRecordset(schema::main_log::TABLE);
    rsBooks_log = dbTransactions.OpenRecordset(schema::books_log::TABLE);
    rsSubscriber_log = dbTransactions.OpenRecordset(schema::subscriber_log::TABLE);
    rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
}

// The question is worded with strDate_format and strNew_line, so it is asked after the steps that
// load the formats and set the line break.
void Confirm_system_date()
{
    if (!Setting_is_on(QStringLiteral("Confirm date")))
        return;
    const QDateTime now = vb::Now();
    const QString question = QStringLiteral("The date according to the system is ") +
                             vb::Format(vb::Date(), strDate_format) + QStringLiteral(" and the time is ") +
                             Clock_text(now.time()) + strNew_line + QStringLiteral("Is this correct?");
    // Anything but No lets the start-up go on. By now Log_session_start has run, so a No ends a
    // session whose start was already logged.
    if (ui::MsgBox(question, ui::vbQuestion | ui::vbYesNo, QStringLiteral("Confirm date and time")) == ui::vbNo) {
        ui::MsgBox(QStringLiteral("Please correct the date using Windows."), ui::vbInformation,
                   QStringLiteral("Wrong Date"));
        os::EndProgram(os::EXIT_AFTER_FAILURE);
    }
}

// Some steps hold main_window by reference and start_up_window as a plain pointer, so both must
// still exist when the list is run, not just when it is built.
QList<Start_up_step> Start_up_steps(frmSheldmain& main_window, QWidget* start_up_window)
{
    return {
        {QStringLiteral("Set_new_line"), Set_new_line},
        {QStringLiteral("Open_main_database"), Open_main_database},
        {QStringLiteral("Open_transaction_logs"), Open_transaction_logs},
        {QStringLiteral("Initialise_recordsets"), Initialise_recordsets},
        {QStringLiteral("Prompt_for_password"),
         [start_up_window] { Prompt_for_password(false, start_up_window, Prompt_place::Just_above); }},
        {QStringLiteral("Apply_menu_rights"), Apply_menu_rights},
        {QStringLiteral("Load_display_formats"), Load_display_formats},
        {QStringLiteral("Log_session_start"), [] { Log_session_start(AREA_MAIN); }},
        {QStringLiteral("Confirm_system_date"), Confirm_system_date},
        {QStringLiteral("Show_summary_statistics"),
         [&main_window] {
             // Read when the step runs, not when the list is built, so the databases are open by
             // then.
             if (Setting_is_on(QStringLiteral("Summary stats")))
                 main_window.Show_statistics();
         }},
        {QStringLiteral("Start_the_clock"), [&main_window] { main_window.Timer1->start(); }},
    };
}

void Run_start_up_steps(const QList<Start_up_step>& steps)
{
    // The first exception skips the remaining steps: if Open_transaction_logs throws,
    // Initialise_recordsets is not called, and dbMain stays open as the step before left it.
    try {
        for (const Start_up_step& step : steps)
            step.run();
    } catch (...) {
        // The start-up has no error trap: the program cannot run without what failed. Whatever failed, it ends
        // here, after its box, and never reaches the event loop (which would abort the program).
        ui::EndAfterUncaughtException(QStringLiteral("Sheldara"), os::EXIT_AFTER_FAILURE);
    }
}

void Run_start_up_sequence(frmSheldmain& main_window, QWidget* start_up_window)
{
    Run_start_up_steps(Start_up_steps(main_window, start_up_window));
}

} // namespace sheld
