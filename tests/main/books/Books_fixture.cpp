/*
 * Reads whole tables of the main and transactions databases into lists of maps, so that tests can
 * compare what was really stored. Each reader names its database, table and index and leaves the
 * work to one helper, which opens a recordset of its own and so does not move the program's
 * current records.
 */
#include "Books_fixture.h"

#include "Schema_names.h"
#include "Shared_databases.h"

namespace sheld::testing {

namespace {

// An empty index name leaves the table's own order, as used for the logs. On an empty table
// MoveFirst is skipped, the loop ends at once and the list is empty.
QList<QVariantMap> Read_rows(dao::Database& database, const QString& table, const QString& index)
{
    QList<QVariantMap> result;
    dao::Recordset rows = database.OpenRecordset(table);
    if (!index.isEmpty())
        rows.SetIndex(index);
    if (rows.RecordCount() > 0)
        rows.MoveFirst();
    for (; !rows.Eof(); rows.MoveNext()) {
        QVariantMap row;
        for (int i = 0; i < rows.FieldCount(); ++i)
            row.insert(rows.Fields(i).Name(), rows.Fields(i).Value());
        result.append(row);
    }
    rows.Close();
    return result;
}

}  // namespace

QList<QVariantMap> Books_fixture::Books()
{
    return Read_rows(dbMain, schema::books::TABLE, schema::books::BOOK_NUMBER_INDEX);
}

QList<QVariantMap> Books_fixture::Deregistered_books()
{
    return Read_rows(dbMain, schema::deregistered_books::TABLE, schema::deregistered_books::BOOK_NUMBER_INDEX);
}

QList<QVariantMap> Books_fixture::Books_log()
{
    return Read_rows(dbTransactions, schema::books_log::TABLE, {});
}

QList<QVariantMap> Books_fixture::Terminated_subscriptions()
{
    return Read_rows(dbMain, schema::terminated_subscriptions::TABLE,
                     schema::terminated_subscriptions::SUBSCRIBER_ID_INDEX);
}

QList<QVariantMap> Books_fixture::Subscriber_log()
{
    return Read_rows(dbTransactions, schema::subscriber_log::TABLE, {});
}

QList<QVariantMap> Books_fixture::Subscribers()
{
    return Read_rows(dbMain, schema::subscribers::TABLE, schema::subscribers::SUBSCRIBER_ID_INDEX);
}

}  // namespace sheld::testing
