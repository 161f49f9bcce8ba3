/*
 * Checks whether a path may take a backup, then writes the backup there. A run needs the order
 * create, copy, catalogue: the copies are made by SQL that runs in a source database and writes to
 * the path, their indexes are added through dbBackup to the tables this SQL made, and the
 * catalogue counts the finished copies. dbBackup is the state these steps share, and letting go of
 * the file puts an empty object in its place. Refusals and questions go back to the caller as
 * verdicts to show.
 */
#include "Backup_file.h"

#include "New_line.h"
#include "Schema_names.h"
#include "Settings_file.h"
#include "Shared_databases.h"
#include "Table_builder.h"

#include "platform/dao/same_file.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"

namespace backup {

using namespace sheld;
namespace names = sheld::schema::backup;

dao::Database dbBackup;

std::optional<ui::Verdict> System_path_refusal(const QString& path)
{
    const QList<std::pair<QString, QString>> system_files = {
        {SHELD_DB_PATH_KEY, QStringLiteral("main")},
        {LOGSCOPE_DB_PATH_KEY, QStringLiteral("transactions")},
        {WORKING_PATH_KEY, QStringLiteral("working")},
    };
    for (const auto& [key, kind] : system_files) {
        // The settings are read again on each call. The first match ends the search, so a path set
        // for both main and transactions is refused as main.
        const QString system_path = Read_config_value(key);
        // The working database usually does not exist, so its folder and name are compared too.
        if (path == system_path || dao::NameSameFile(path, system_path))
            return ui::Verdict{QStringLiteral("You cannot save you backup to the system's ") + kind +
                                   QStringLiteral(" database.") + CR_LF + QStringLiteral("Please change the path."),
                               ui::vbCritical, QStringLiteral("Critical System Enrichment")};
    }
    return std::nullopt;
}

ui::Verdict Replace_question()
{
    return {QStringLiteral("A database by the same name already exists. Are you sure you REALLY want to replace it "
                           "with a new backup copy."),
            ui::vbCritical | ui::vbYesNo, QStringLiteral("Warning !!!")};
}

ui::Verdict Replace_declined()
{
    return {QStringLiteral("Backup proceedure aborted"), ui::vbInformation, QStringLiteral("Backup")};
}

void Close_backup_database()
{
    try {
        if (dbBackup.IsOpen())
            dbBackup.Close();
    } catch (...) {
    }
    // Assigned after the catch, so the old handle is dropped even when closing it failed.
    dbBackup = dao::Database();
}

void Delete_existing_file(const QString& path)
{
    wsDefault = &dao::DefaultWorkspace();
    wsDefault->DeleteDatabaseFile(path);
}

void Create_backup_database(const QString& path)
{
    wsDefault = &dao::DefaultWorkspace();
    dbBackup = wsDefault->CreateDatabase(path);
    dbBackup.CreateQueryDef(names::BACKUP_QUERY);
}

const QList<Table_copy>& Table_copies()
{
    const QList<Backup_table>& tables = Backup_tables();
    // The entries pick their source by position, so this list depends on the order of
    // Backup_tables. It is built once, at the first call.
    static const QList<Table_copy> copies = {
        {QStringLiteral("Copying main log..."), tables[0],
         {names::main_log::DATE_INDEX, names::main_log::BOOK_NUMBER_INDEX, names::main_log::SUBSCRIBER_ID_INDEX},
         {schema::main_log::DATE, schema::main_log::BOOK_NUMBER, schema::main_log::SUBSCRIBER_ID}},
        {QStringLiteral("Copying books log..."), tables[1],
         {names::books_log::DATE_INDEX, names::books_log::BOOKS_NUMBER_INDEX},
         {schema::books_log::DATE, schema::books_log::BOOK_NUMBER}},
        {QStringLiteral("Copying subscriber log..."), tables[2],
         {names::subscriber_log::DATE_INDEX, names::subscriber_log::SUBSCRIBER_ID_INDEX},
         {schema::subscriber_log::DATE, schema::subscriber_log::SUBSCRIBER_ID}},
        {QStringLiteral("Copying users' log..."), tables[3], {}, {}},
        {QStringLiteral("Copying setup table..."), tables[4], {}, {}},
    };
    return copies;
}

void Copy_table(const Table_copy& copy, const QString& path)
{
    // Each source database has its own scratch query, and the statement set here overwrites what
    // that query held before.
    dao::QueryDef query = copy.table.in_main ? dbMain.QueryDefs(schema::queries::QUERY_OBJ)
                                             : dbTransactions.QueryDefs(schema::queries::MAIN_QUERY);
    query.SetSQL(Copy_out_statement(copy.table, path));
    query.Execute();
    // The users' log and the setup table have no indexes and end here.
    if (copy.indexes.isEmpty())
        return;
    dao::TableDefCollection tables = dbBackup.TableDefs();
    // The table was created through the source database, so the collection is read again before
    // the table is looked up by name.
    tables.Refresh();
    dao::TableDef table = tables[copy.table.copy];
    QList<dao::Index> indexes;
    // Both lists are read at the same position and must be equally long: for the main log,
    // position 1 puts the book number index on the book number field.
    for (int i = 0; i < copy.indexes.size(); ++i) {
        dao::Index index = table.CreateIndex(copy.indexes[i]);
        index.Fields().Append(index.CreateField(copy.index_fields[i]));
        indexes << index;
    }
    for (const dao::Index& index : indexes)
        table.Indexes().Append(index);
}

namespace {

double Row_count(const QString& table)
{
    // Opened as a table, because RecordCount then gives the full count in DAO without moving to
    // the last row.
    dao::Recordset rows = dbBackup.OpenRecordset(table, dao::dbOpenTable);
    const double count = double(rows.RecordCount());
    rows.Close();
    return count;
}

void Add_catalogue_row(dao::Recordset& catalogue, const QString& identifier, double value)
{
    catalogue.AddNew();
    catalogue.Fields(names::catalogue::IDENTIFIER).SetValue(identifier);
    catalogue.Fields(names::catalogue::VARIABLE).SetValue(value);
    catalogue.Update();
}

} // namespace

void Build_catalogue()
{
    using namespace names::catalogue;
    Append_table(dbBackup, TABLE, {{IDENTIFIER, dao::dbText, 16}, {VARIABLE, dao::dbDouble}},
                 {{CATALOGUE_INDEX, {IDENTIFIER}}});
    // The counts are taken before the catalogue is opened, so a count that fails leaves the
    // catalogue without rows. The creation time is stored as a date serial: noon on 1 January 2000
    // is 36526.5.
    const QList<std::pair<QString, double>> rows = {
        {CREATED, vb::ToSerial(vb::Now())},
        {BOOK_RECS, Row_count(names::books_log::TABLE)},
        {SUBSCRIBER_RECS, Row_count(names::subscriber_log::TABLE)},
        {USERS_RECS, Row_count(names::users_log::TABLE)},
        {MAIN_RECS, Row_count(names::main_log::TABLE)},
        {FINISH_FLAG, -1},
    };
    dao::Recordset catalogue = dbBackup.OpenRecordset(TABLE, dao::dbOpenTable);
    // Written in list order, so a failure part way leaves no finish flag.
    for (const auto& [identifier, value] : rows)
        Add_catalogue_row(catalogue, identifier, value);
    catalogue.Close();
}

} // namespace backup
