/*
 * Pairs source tables with their backup copies and builds the statements that move rows either
 * way. Copying out creates the table with SELECT INTO; copying back appends with INSERT INTO, so
 * the destination table must already exist.
 */
#include "Backup_tables.h"

#include "Schema_names.h"

#include "platform/dao/jet_sql.h"

namespace sheld {

const QList<Backup_table>& Backup_tables()
{
    namespace copies = schema::backup;
    static const QList<Backup_table> tables = {
        {schema::main_log::TABLE, copies::main_log::TABLE, false},
        {schema::books_log::TABLE, copies::books_log::TABLE, false},
        {schema::subscriber_log::TABLE, copies::subscriber_log::TABLE, false},
        {schema::users_log::TABLE, copies::users_log::TABLE, false},
        {schema::setup::TABLE, copies::setup::TABLE, true},
    };
    return tables;
}

QString Copy_out_statement(const Backup_table& table, const QString& backup_path)
{
    // The three-argument arg() substitutes in one pass, so a path that contains "%1" is left as it
    // is.
    return QStringLiteral("Select [%1].* INTO [%2]IN %3 FROM  [%1]")
        .arg(table.source, table.copy, dao::jet::JetTextLiteral(backup_path, u'"'));
}

QString Copy_back_statement(const Backup_table& table, const QString& destination_path)
{
    return QStringLiteral("INSERT INTO [%1] IN %2 Select [%3].* FROM  [%3];")
        .arg(table.source, dao::jet::JetTextLiteral(destination_path, u'"'), table.copy);
}

} // namespace sheld
