/*
 * Keeps one backup database open and reports what it holds. Open_backup_file fills the
 * namespace-wide handles, and they stay usable until Close_backup_file empties them.
 * Catalogue_info must follow an open that gave no verdict, because it seeks in the catalogue and
 * counts the log copies through those same handles.
 */
#include "Backup_source.h"

#include "Close_quietly.h"

#include "New_line.h"
#include "Schema_names.h"
#include "Tab_string.h"

#include "platform/ui/message_box.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"

namespace restore {

using namespace sheld;
namespace names = sheld::schema::backup;

dao::Database dbBackup;
dao::Recordset rsCatalogue;
dao::Recordset rsMain_log;
dao::Recordset rsBooks_log;
dao::Recordset rsSubscriber_log;
dao::Recordset rsUsers_log;

namespace {

// Scans the table definitions with both names put in upper case, so "BACKUP MAIN LOG" satisfies
// "Backup main log".
bool Has_table(const QString& name)
{
    dao::TableDefCollection tables = dbBackup.TableDefs();
    for (int i = 0; i < tables.Count(); ++i)
        if (tables[i].Name().toUpper() == name.toUpper())
            return true;
    return false;
}

// A number as the catalogue box writes it: a blank or a minus sign, then the digits.
QString Signed(double value)
{
    // Up to 15 significant digits: 1250 gives " 1250", -3 gives "-3" with its own sign, and zero
    // takes the blank.
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

} // namespace

void Close_backup_file()
{
    // Recordsets go before the database they were opened from; it takes two calls because one list
    // holds handles of a single type.
    Close_quietly({&rsCatalogue, &rsMain_log, &rsBooks_log, &rsSubscriber_log, &rsUsers_log});
    Close_quietly({&dbBackup});
}

std::optional<ui::Verdict> Open_backup_file(const QString& path)
{
    // Done first so that an exclusive hold this program already has cannot block the open. If a
    // table check below fails, the database stays open and the recordsets stay empty until the
    // next open or close.
    Close_backup_file();
    dbBackup = dao::DefaultWorkspace().OpenDatabase(path, true);
    // The tables are found without regard to case; a missing one is named as the restore has always spelt it.
    for (const QString& table : {QStringLiteral("Backup Setup table"), QStringLiteral("Backup main log"),
                                 QStringLiteral("Backup subscriber log"), QStringLiteral("Backup books log"),
                                 QStringLiteral("Backup user's log")})
        if (!Has_table(table))
            return ui::Verdict{QStringLiteral("Could not locate backup table ") + table, ui::vbCritical,
                               QStringLiteral("Aborting")};
    // Table-type recordsets are needed for SetIndex and Seek in Catalogue_info, and they give an
    // exact RecordCount without a move to the last row.
    rsCatalogue = dbBackup.OpenRecordset(names::catalogue::TABLE, dao::dbOpenTable);
    rsMain_log = dbBackup.OpenRecordset(names::main_log::TABLE, dao::dbOpenTable);
    rsBooks_log = dbBackup.OpenRecordset(names::books_log::TABLE, dao::dbOpenTable);
    rsSubscriber_log = dbBackup.OpenRecordset(names::subscriber_log::TABLE, dao::dbOpenTable);
    rsUsers_log = dbBackup.OpenRecordset(names::users_log::TABLE, dao::dbOpenTable);
    return std::nullopt;
}

ui::Verdicts Catalogue_info()
{
    ui::Verdicts boxes;
    // Looks up one catalogue row by its identifier; a missing row adds its own box and yields 0,
    // so the summary is still built.
    const auto value_of = [&](const QString& identifier) {
        rsCatalogue.SetIndex(names::catalogue::CATALOGUE_INDEX);
        rsCatalogue.Seek("=", identifier);
        if (!rsCatalogue.NoMatch())
            return rsCatalogue.Fields(names::catalogue::VARIABLE).Value().toDouble();
        boxes << ui::Verdict{QStringLiteral("Unable to locate catalogue infomation. This backup file is unreliable."),
                             ui::vbCritical, QStringLiteral("Backup File Integerity")};
        return 0.0;
    };
    const double created = value_of(names::catalogue::CREATED);
    const double finish = value_of(names::catalogue::FINISH_FLAG);
    const double main_recs = value_of(QStringLiteral("main recs"));
    const double book_recs = value_of(names::catalogue::BOOK_RECS);
    const double subscriber_recs = value_of(names::catalogue::SUBSCRIBER_RECS);
    const double users_recs = value_of(QStringLiteral("users recs"));
    const QString nl = CR_LF;
    // A finish flag of -1 is True as the database stores it; 0, which a missing row also gives,
    // shows "No". The lower half counts the opened logs, for comparison with the catalogue's
    // figures.
    const QString text =
        QStringLiteral("TRANSACTION RECORDS AS TO THE CATALOGUE") + nl + QStringLiteral("Created") + Tab_string(3) +
        vb::Format(vb::FromSerial(created), QStringLiteral("dddd d mmmm yyyy (HH:MM)")) + nl +
        QStringLiteral("Backup done properly") + Tab_string(1) + (finish == -1 ? "Yes" : "No") + nl +
        QStringLiteral("Main recs") + Tab_string(3) + Signed(main_recs) + nl + QStringLiteral("Book recs") +
        Tab_string(3) + Signed(book_recs) + nl + QStringLiteral("Subscriber recs") + Tab_string(2) +
        Signed(subscriber_recs) + nl + QStringLiteral("Users recs") + Tab_string(2) + Signed(users_recs) + nl + nl +
        QStringLiteral("TRANSACTION RECORDS AS TO THE ACTUAL CONTENTS OF THE DATABASE") + nl +
        QStringLiteral("Main recs") + Tab_string(3) + Signed(double(rsMain_log.RecordCount())) + nl +
        QStringLiteral("Book recs") + Tab_string(3) + Signed(double(rsBooks_log.RecordCount())) + nl +
        QStringLiteral("Subscriber recs") + Tab_string(2) + Signed(double(rsSubscriber_log.RecordCount())) + nl +
        QStringLiteral("Users recs") + Tab_string(2) + Signed(double(rsUsers_log.RecordCount()));
    // Comes last: with two catalogue rows missing, the list holds two warnings and then this box.
    boxes << ui::Verdict{text, ui::vbOKOnly, QStringLiteral("Catalogue Information")};
    return boxes;
}

} // namespace restore
