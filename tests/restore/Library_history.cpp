/*
 * Turns each library event into a change of the current tables in dbMain, followed by a row in a
 * log table of dbTransactions. New and edited records take both from one field map, so the two
 * sides agree; removals copy the row to an archive table before deleting it, and log only the key
 * and the reasons. Main tables get dates cut to the day, while the log's own date keeps the full
 * moment. Events must come in a workable order: a book or subscriber is registered before it is
 * edited or removed, and a loan or request is added before it is changed.
 */
#include "Library_history.h"

#include "Sample_rows.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/vb/currency.h"

namespace sheld::testing {

namespace {

// Sets the time to midnight: 09:00 on a day becomes 00:00 on that same day.
QDateTime Day_of(const QDateTime& when)
{
    return QDateTime(when.date(), QTime(0, 0));
}

// Only the number, title and registration day vary. The map is also used for the log row, so its
// field names have to suit both tables.
QVariantMap Book(std::int32_t number, const QString& title, const QDateTime& when)
{
    using namespace schema::books;
    return {{BOOK_NUMBER, number}, {DATE_REGISTERED, Day_of(when)}, {BOOK_TITLE, title}, {BOOK_AUTHOR, "Author"},
            {BORROWING_FEE, 150},  {LOAN_PERIOD, "0014"},            {CLASS, "Fiction"}, {DEWEY, "823"},
            {ISBN, "0-14-044"},    {LOANABLE, true},                  {PUBLISHER, "Pub"}, {SUPPLIER, "Sup"},
            {REMARK, "(none)"}};
}

// The expiry date is derived from the same moment as the registration date, one year on, so
// whoever passes the moment decides both.
QVariantMap Subscriber(const QString& id, const QString& surname, const QDateTime& when)
{
    using namespace schema::subscribers;
    return {{SUBSCRIBER_ID, id},         {NATIONAL_ID, "N" + id},           {REGISTERED_ON, Day_of(when)},
            {SURNAME, surname},          {INITIALS, "AB"},                  {HOME_ADDRESS, "1 Road"},
            {HOME_PHONE_NUMBER, "555"},  {CONTACT_ADDRESS, "2 Road"},       {CONTACT_PHONE_NUMBER, "556"},
            {EXPIRY_DATE, Day_of(when).addYears(1)}, {BORROWING_LIMIT, 3}, {SUBSCRIBER_TITLE, "Ms"},
            {BORROWING_FEE, 200},        {LOAN_PERIOD, "0021"},             {REMARK, "(none)"}};
}

// The map is taken by value, so the type and date added here do not reach the caller's copy.
void Log(const QString& table, QVariantMap fields, std::int16_t type, const QDateTime& when)
{
    fields.insert(schema::main_log::TYPE, type);
    fields.insert(schema::main_log::DATE, when);
    Add_row(dbTransactions, table, fields);
}

// Moves the table to the row whose key field holds the value.
dao::Recordset Row_of(const QString& table, const QString& index, const QVariant& key)
{
    // Setting an index and seeking work only on a table-type recordset.
    dao::Recordset rs = dbMain.OpenRecordset(table, dao::dbOpenTable);
    rs.SetIndex(index);
    // The key must be present, as the outcome of the seek is not tested here.
    rs.Seek("=", key);
    return rs;
}

// The caller brackets this with Edit and Update; fields missing from the map keep their values.
void Set_fields(dao::Recordset& rs, const QVariantMap& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        rs[it.key()].SetValue(it.value());
}

void Move_and_delete(const QString& from, const QString& index, const QVariant& key, const QString& to,
                     const QVariantMap& ending)
{
    dao::Recordset row = Row_of(from, index, key);
    QVariantMap fields = ending;
    // Inserting replaces an equal key, so where the row and the ending share a field name, the
    // row's value wins.
    for (int i = 0; i < row.FieldCount(); ++i)
        fields.insert(row.Fields(i).Name(), row.Fields(i).Value());
    // Adding comes before deleting, so if the add throws, the old row is still in its table.
    Add_row(dbMain, to, fields);
    row.Delete();
    row.Close();
}

} // namespace

void Library_history::Register_book(std::int32_t number, const QString& title, const QDateTime& when)
{
    Add_row(dbMain, schema::books::TABLE, Book(number, title, when));
    Log(schema::books_log::TABLE, Book(number, title, when), LOG_NEW_BOOK, when);
}

void Library_history::Edit_book(std::int32_t number, const QString& title, const QDateTime& when)
{
    dao::Recordset row = Row_of(schema::books::TABLE, schema::books::BOOK_NUMBER_INDEX, number);
    // The registration date comes from the stored row, because the moment passed in is that of the
    // edit and would move the date.
    QVariantMap fields = Book(number, title, row[schema::books::DATE_REGISTERED].Value().toDateTime());
    row.Edit();
    Set_fields(row, fields);
    row.Update();
    row.Close();
    // Added after the row is updated, so this field goes to the log alone.
    fields.insert(schema::books_log::EDITED, "010000000000");
    Log(schema::books_log::TABLE, fields, LOG_EDIT_BOOK, when);
}

// The remark is stored as the cancellation remark in the archive table, beside the book's own
// remark, but as the plain remark in the log.
void Library_history::Deregister_book(std::int32_t number, const QString& reason, const QString& remark,
                                      const QDateTime& when)
{
    using namespace schema::deregistered_books;
    Move_and_delete(schema::books::TABLE, schema::books::BOOK_NUMBER_INDEX, number, TABLE,
                    {{DEREGISTERED, Day_of(when)}, {REASON, reason}, {CANCELLATION_REMARK, remark}});
    Log(schema::books_log::TABLE,
        {{schema::books_log::BOOK_NUMBER, number}, {schema::books_log::REASON, reason},
         {schema::books_log::REMARK, remark}},
        LOG_DEREGISTER_BOOK, when);
}

void Library_history::Register_subscriber(const QString& id, const QString& surname, const QDateTime& when)
{
    Add_row(dbMain, schema::subscribers::TABLE, Subscriber(id, surname, when));
    QVariantMap fields = Subscriber(id, surname, when);
    fields[schema::subscribers::INITIALS] = "AB";
    Log(schema::subscriber_log::TABLE, fields, LOG_NEW_SUBSCRIBER, when);
}

void Library_history::Edit_subscriber(const QString& id, const QString& surname, const QDateTime& when)
{
    dao::Recordset row = Row_of(schema::subscribers::TABLE, schema::subscribers::SUBSCRIBER_ID_INDEX, id);
    // Starting from the stored registration date also keeps the expiry date, which would otherwise
    // become a year after the edit.
    QVariantMap fields = Subscriber(id, surname, row[schema::subscribers::REGISTERED_ON].Value().toDateTime());
    row.Edit();
    Set_fields(row, fields);
    row.Update();
    row.Close();
    fields.insert(schema::subscriber_log::EDITED, "00010000000000");
    Log(schema::subscriber_log::TABLE, fields, LOG_EDIT_SUBSCRIBER, when);
}

void Library_history::Terminate_subscription(const QString& id, const QString& reason, const QString& remark,
                                             const QDateTime& when)
{
    using namespace schema::terminated_subscriptions;
    Move_and_delete(schema::subscribers::TABLE, schema::subscribers::SUBSCRIBER_ID_INDEX, id, TABLE,
                    {{DEREGISTERED, Day_of(when)}, {REASON, reason}, {CANCELLATION_REMARK, remark}});
    Log(schema::subscriber_log::TABLE,
        {{schema::subscriber_log::SUBSCRIBER_ID, id}, {schema::subscriber_log::REASON, reason},
         {schema::subscriber_log::REMARK, remark}},
        LOG_TERMINATE_SUBSCRIPTION, when);
}

void Library_history::Circulation(std::int16_t type, std::int32_t book, const QString& id, const QDateTime& when,
                                  const QDateTime& extra_date)
{
    using namespace schema;
    // Loan types are numbered below the request types, so 11 picks the loans table and 32 the
    // requests table.
    const bool loan = type < LOG_REQUEST;
    const QString table = loan ? books_borrowed::TABLE : books_requested::TABLE;
    switch (type) {
    case LOG_BORROW:
        Add_loan(dbMain, book, id, Day_of(when), Day_of(extra_date));
        break;
    case LOG_REQUEST:
        Add_request(dbMain, book, id, Day_of(when), Day_of(extra_date));
        break;
    case LOG_CHANGE_DUE_DATE:
    case LOG_CHANGE_REQUEST_EXPIRY: {
        // The seek uses the book number alone, not the subscriber, so the book should have one row
        // in the table. One index name serves both tables.
        dao::Recordset row = Row_of(table, books_borrowed::BOOK_NUMBER_INDEX, book);
        row.Edit();
        row[loan ? books_borrowed::DATE_DUE : books_requested::EXPIRY_DATE].SetValue(Day_of(extra_date));
        row.Update();
        row.Close();
        break;
    }
    // Every type not named above deletes a row, so pass only the listed ones.
    default: {
        dao::Recordset row = Row_of(table, books_borrowed::BOOK_NUMBER_INDEX, book);
        row.Delete();
        row.Close();
        break;
    }
    }
    QVariantMap fields{{main_log::SUBSCRIBER_ID, id}, {main_log::BOOK_NUMBER, book}};
    // Logged with its time, unlike the day stored in the main table; an invalid date leaves the
    // field out.
    if (extra_date.isValid())
        fields.insert(main_log::EXTRA_DATE, extra_date);
    if (type == LOG_RETURN)
        fields.insert(main_log::AMOUNT, QVariant::fromValue(vb::Currency::FromDouble(0.5)));
    Log(main_log::TABLE, fields, type, when);
}

// Leaves dbMain alone and adds no type or date, so the caller supplies both.
void Add_log_row(const QString& table, const QVariantMap& fields)
{
    Add_row(dbTransactions, table, fields);
}

} // namespace sheld::testing
