/*
 * Builds subscription records as field maps, stores them in the main database, opens the two
 * subscriber windows and reads stored rows back as maps. Each added row starts from one complete
 * default record that the caller's fields overwrite, so a test names just the values it depends
 * on. The windows come back already shown and owned by the caller. Reading back opens a recordset
 * for the one call and closes it before returning.
 */
#include "Subscribers_fixture.h"

#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/vb/date_serial.h"

#include <QtTest>

namespace sheld::testing {

namespace {

// Copies the current record into a map keyed by field name, so the row must stand on a record. The
// map sorts by name; the column order is lost.
QVariantMap Row_fields(const dao::Recordset& row)
{
    QVariantMap fields;
    for (int i = 0; i < row.FieldCount(); ++i)
        fields.insert(row.Fields(i).Name(), row.Fields(i).Value());
    return fields;
}

template <typename Form>
std::unique_ptr<Form> Opened(std::unique_ptr<Form> form)
{
    form->show();
    // Waiting runs the event loop, so focus and activation events are handled before the test goes
    // on. A timeout is just logged, and the form is returned all the same.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

}  // namespace

QVariantMap Subscribers_fixture::Subscriber_fields(const QString& id, const QVariantMap& fields)
{
    using namespace schema::subscribers;
    QVariantMap row{{SUBSCRIBER_ID, id},
                    {NATIONAL_ID, QStringLiteral("NAT-") + id},
                    {REGISTERED_ON, vb::MakeDateTime(QDate(2001, 3, 1))},
                    {SURNAME, QStringLiteral("Banda")},
                    {INITIALS, QStringLiteral("KM")},
                    {SUBSCRIBER_TITLE, QStringLiteral("Mr")},
                    {HOME_ADDRESS, QStringLiteral("12 Acacia Road\r\nKabulonga\r\nLusaka")},
                    {HOME_PHONE_NUMBER, QStringLiteral("260-1-123")},
                    {CONTACT_ADDRESS, QStringLiteral("PO Box 7")},
                    {CONTACT_PHONE_NUMBER, QStringLiteral("260-1-456")},
                    {EXPIRY_DATE, vb::MakeDateTime(QDate(2002, 3, 1))},
                    {BORROWING_LIMIT, 5},
                    {BORROWING_FEE, 150},
                    {LOAN_PERIOD, QStringLiteral("0115")},
                    {REMARK, QStringLiteral("Staff")}};
    // Inserting a map overwrites the keys already there: a caller's BORROWING_LIMIT of 2 replaces
    // the 5, and a key the defaults lack is added.
    row.insert(fields);
    return row;
}

void Subscribers_fixture::Add_full_subscriber(const QString& id, const QVariantMap& fields)
{
    Add_row(dbMain, schema::subscribers::TABLE, Subscriber_fields(id, fields));
}

void Subscribers_fixture::Add_terminated(const QString& id, const QVariantMap& fields)
{
    namespace terminated = schema::terminated_subscriptions;
    QVariantMap row = Subscriber_fields(id);
    row.insert(terminated::DEREGISTERED, vb::MakeDateTime(QDate(2002, 5, 10)));
    row.insert(terminated::REASON, QStringLiteral("Moved away"));
    row.insert(terminated::CANCELLATION_REMARK, QStringLiteral("(none)"));
    // Goes in last, so that the caller can replace the termination date, reason and remark as well
    // as the subscriber's own fields.
    row.insert(fields);
    Add_row(dbMain, terminated::TABLE, row);
}

std::unique_ptr<frmSubscribers> Subscribers_fixture::Open_form()
{
    return Opened(std::make_unique<frmSubscribers>(dialog));
}

std::unique_ptr<frmTerminated_subscriptions> Subscribers_fixture::Open_viewer()
{
    return Opened(std::make_unique<frmTerminated_subscriptions>(dialog));
}

QList<QVariantMap> Subscribers_fixture::Subscriber_log_rows() const
{
    QList<QVariantMap> rows;
    dao::Recordset log = dbTransactions.OpenRecordset(schema::subscriber_log::TABLE);
    for (; !log.Eof(); log.MoveNext())
        rows.append(Row_fields(log));
    log.Close();
    return rows;
}

QVariantMap Subscribers_fixture::Subscriber_record(const QString& id) const
{
    dao::Recordset table = dbMain.OpenRecordset(schema::subscribers::TABLE);
    table.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    // Seek searches through the index set just before, and "=" asks for the whole ID, not for the
    // next one after it.
    table.Seek(QStringLiteral("="), id);
    QVariantMap fields;
    // After a failed Seek there is no record to read, so the map stays empty, which is how the
    // tests recognise a subscriber that is gone.
    if (!table.NoMatch())
        fields = Row_fields(table);
    table.Close();
    return fields;
}

}  // namespace sheld::testing
