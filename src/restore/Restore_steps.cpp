/*
 * Builds a new main and a new transactions database from the backup file and puts them in the
 * place of the old pair. Build_new_databases works at the building paths: it creates both files,
 * copies and replays the three logs, then copies the users' log and the setup table.
 * Move_new_databases_into_place follows only when that has given no stop. The steps share the open
 * databases dbBackup, dbMain and dbTransactions. A row that cannot be applied comes back as a
 * verdict, while an error is thrown for the caller to trap.
 */
#include "Restore_steps.h"

#include "Backup_source.h"
#include "Close_quietly.h"

#include "Area_codes.h"
#include "Backup_tables.h"
#include "Database_building_routines.h"
#include "New_line.h"
#include "Pair_replacement.h"
#include "Schema_names.h"
#include "Settings_file.h"
#include "Shared_databases.h"

#include "platform/os/program_dir.h"

#include <QFileInfo>
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"

namespace restore {

using namespace sheld;

namespace {

// Each value is an index into Backup_tables(), so the order here must be the order there:
// BOOKS_LOG picks element 1 and SETUP element 4.
enum Backup_table_position { MAIN_LOG, BOOKS_LOG, SUBSCRIBER_LOG, USERS_LOG, SETUP };

// Runs the backup file's copy statement through its stored query, which keeps the text last set.
void Copy_back(Backup_table_position position, const QString& destination)
{
    dao::QueryDef query = dbBackup.QueryDefs(schema::backup::BACKUP_QUERY);
    // The text is set before each run, because the query still holds the statement of the table
    // copied before.
    query.SetSQL(Copy_back_statement(Backup_tables()[position], destination));
    query.Execute();
}

// The copy and the replay of one log as one transaction: committed with the rows applied before a stop, rolled
// back by an error, so that Retry starts from clean tables.
std::optional<ui::Verdict> Copy_and_replay(
    Backup_table_position position, const QString& destination, const QString& copying, const QString& restoring,
    const Restore_display& display,
    const std::function<std::optional<ui::Verdict>()>& replay)
{
    display.status(copying);
    dao::Workspace& workspace = dao::DefaultWorkspace();
    // The transaction opens before the copy, so the copied log rows and the table rows made from
    // them stand or fall together.
    workspace.BeginTrans();
    try {
        Copy_back(position, destination);
        display.status(restoring);
        std::optional<ui::Verdict> stop = replay();
        // A stop is a returned value and not an exception, so it reaches this commit too: if row
        // 40 cannot be applied, the copy and the work of rows 1 to 39 are kept.
        workspace.CommitTrans();
        return stop;
    } catch (...) {
        // Rolled back before the error goes on, so the caller's trap does not meet an open
        // transaction.
        workspace.Rollback();
        throw;
    }
}

} // namespace

namespace {

// The paths of the copies and the replay: the backup file, and the new databases where they are being built.
Restore_paths Built_at(const Restore_paths& paths, const Building_files& building)
{
    // The steps take a Restore_paths, so the building paths are put where the destinations stand;
    // the user's own destinations are not written to during the build.
    return {paths.source, building.transactions, building.main};
}

} // namespace

void Create_destination_databases(const Restore_paths& paths, const Building_files& building,
                                  const Restore_display& display)
{
    display.status(QStringLiteral("Creating destination databases ..."));
    // A destination in use would only refuse the move at the end, after the whole replay.
    for (const QString& destination : {paths.main, paths.transactions}) {
        // A destination that does not exist yet cannot be in use.
        if (!QFileInfo(destination).exists())
            continue;
        // The hold lives for one turn of the loop. A file it cannot take raises an error here,
        // before anything is created.
        const dao::DatabaseFileHold not_in_use(destination);   // taken and let go at once
    }
    Create_main_database(building.main);
    display.progress(33);
    Create_transactions_database(building.transactions);
    display.progress(66);
    // Both are ready for the copies and the replay.
    display.progress(100);
}

std::optional<ui::Verdict> Build_new_databases(const Restore_paths& paths, const Building_files& building,
                                               const Restore_display& display)
{
    // A retried run comes through here again, and the databases left open by the failed one have
    // to be closed before they are created anew.
    Close_new_databases();
    Create_destination_databases(paths, building, display);
    const Restore_paths built_at = Built_at(paths, building);
    // The order matters: loans and requests in the main log refer to books and subscribers, which
    // the first two replays must have put into the tables. The first stop ends the build, and the
    // later steps do not run.
    for (const auto& step : {Restore_books, Restore_subscribers, Restore_main_log})
        if (auto stop = step(built_at, display))
            return stop;
    // These last two tables are copied without a replay, so they have no stop message to give; a
    // failure in them is thrown.
    Restore_users_log(built_at, display);
    Restore_setup_table(built_at, display);
    return std::nullopt;
}

void Move_new_databases_into_place(const Restore_paths& paths, const Building_files& building,
                                   const QString& working_path)
{
    // Both databases are closed first, since their files are about to be moved.
    Close_new_databases();
    // The record holds the two moves, main first, and the whole new text of the settings file, one
    // key to a line. It names the final destinations, not the building paths.
    Record_pair_replacement({{{building.main, paths.main}, {building.transactions, paths.transactions}},
                             QStringLiteral("Working_path=") + working_path + CR_LF + QStringLiteral("Sheld_db_path=") +
                                 paths.main + CR_LF + QStringLiteral("Logscope_db_path=") + paths.transactions +
                                 CR_LF});
    // Works from the record just made, as it does when the program finds a replacement left
    // unfinished.
    Finish_pair_replacement();
}

std::optional<ui::Verdict> Restore_books(const Restore_paths& paths, const Restore_display& display)
{
    return Copy_and_replay(BOOKS_LOG, paths.transactions, QStringLiteral("Copying books log..."),
                           QStringLiteral("Restoring books tables"), display,
                           [&] { return Replay_books_log(dbBackup, dbMain, display.progress); });
}

std::optional<ui::Verdict> Restore_subscribers(const Restore_paths& paths, const Restore_display& display)
{
    // The bar still stands where the books replay left it.
    display.progress(0);
    return Copy_and_replay(SUBSCRIBER_LOG, paths.transactions, QStringLiteral("Copying subscribers log..."),
                           QStringLiteral("Restoring subscription tables"), display,
                           [&] { return Replay_subscriber_log(dbBackup, dbMain, display.progress); });
}

std::optional<ui::Verdict> Restore_main_log(const Restore_paths& paths, const Restore_display& display)
{
    display.progress(0);
    return Copy_and_replay(MAIN_LOG, paths.transactions, QStringLiteral("Copying main log..."),
                           QStringLiteral("Restoring requisition and loan tables..."), display,
                           [&] { return Replay_main_log(dbBackup, dbMain, display.progress); });
}

void Restore_users_log(const Restore_paths& paths, const Restore_display& display)
{
    // This log is only copied, so the bar stays at 0 for the whole step.
    display.progress(0);
    display.status(QStringLiteral("Copying users' log..."));
    Copy_back(USERS_LOG, paths.transactions);
}

void Restore_setup_table(const Restore_paths& paths, const Restore_display& display)
{
    display.progress(0);
    display.status(QStringLiteral("Copying setup ..."));
    dao::Workspace& workspace = dao::DefaultWorkspace();
    // The deletion and the copy are one transaction, so that a failed copy does not leave the
    // table emptied.
    workspace.BeginTrans();
    try {
        // Rows already in the new table would otherwise stand beside those of the backup.
        dbMain.Execute(QStringLiteral("DELETE FROM [%1]").arg(schema::setup::TABLE));
        Copy_back(SETUP, paths.main);
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

ui::Ruling<QString> Working_path_for_settings()
{
    const QString working_path = Read_config_value(WORKING_PATH_KEY, true);
    if (!working_path.isEmpty())
        return {working_path, std::nullopt};
    // The folder name is joined on without a separator, so ProgramDir() has to end in one.
    const QString default_path = os::ProgramDir() + QStringLiteral("Working");
    return {default_path,
            ui::Verdict{QStringLiteral("Your initialisation file does not contain a working path.Your path will be "
                                       "set to ") + default_path,
                        ui::vbCritical, QStringLiteral("Warning !!!")}};
}

QString Working_path_to_keep_clear()
{
    // The empty path makes Path_refusal leave out its test against the working database.
    if (!QFileInfo::exists(Settings_file_path()))
        return QString();
    // Only the value is taken. The warning about a default path is dropped here and shown later,
    // when the settings file is about to be written.
    return Working_path_for_settings().value;
}

void Close_restore_files()
{
    Close_new_databases();
    Close_backup_file();
}

void Close_new_databases()
{
    Close_quietly({&dbMain, &dbTransactions});
}

void Write_restore_session(const QDateTime& time_in)
{
    try {
        // The pair that the settings file names is whole before a row goes into it.
        Finish_pair_replacement();
    } catch (const vb::RuntimeError&) {
        // With the replacement unfinished, the pair named by the settings file may be half old and
        // half new.
        return;
    }
    // Read after the replacement is finished, since finishing it can rewrite the settings file and
    // so change this path.
    const QString path = Read_config_value(LOGSCOPE_DB_PATH_KEY);
    try {
        dbTransactions = dao::DefaultWorkspace().OpenDatabase(path);
        dao::Recordset log = dbTransactions.OpenRecordset(schema::users_log::TABLE, dao::dbOpenTable);
        log.AddNew();
        log[schema::users_log::TIME_IN].SetValue(time_in);
        log[schema::users_log::USER_NAME].SetValue(QStringLiteral("Unknown"));
        log[schema::users_log::AREA].SetValue(int(AREA_RESTORE));
        // The row is written as the program ends, so time out is the present moment.
        log[schema::users_log::TIME_OUT].SetValue(vb::Now());
        log.Update();
        log.Close();
        dbTransactions.Close();
    } catch (const vb::RuntimeError&) {
        // The program is ending: a session row that cannot be written is let go without a word.
    }
}

} // namespace restore
