/*
 * Turns plain arguments into rows of the library's tables and reads whole tables back for
 * comparison. The functions for single records each build a map from field name to value and pass
 * it to Add_row, which opens the table, adds the row and closes it again. The overload on an open
 * recordset does the actual writing, so a caller with many rows can keep one recordset open.
 */
#include "Sample_rows.h"

#include "Schema_names.h"
#include "platform/vb/date_functions.h"

namespace sheld::testing {

namespace {

// Written as real text, so these fields are neither null nor empty.
const QString NONE = QStringLiteral("(none)");

}  // namespace

// A negative count goes back in time. The date is read anew at each call, so two calls on either
// side of midnight differ by a day more or less than their arguments say.
QDateTime Days_from_today(int days) { return vb::Date().addDays(days); }

void Add_row(dao::Database& database, const QString& table, const QVariantMap& fields)
{
    dao::Recordset rows = database.OpenRecordset(table);
    Add_row(rows, fields);
    rows.Close();
}

void Add_row(dao::Recordset& table, const QVariantMap& fields)
{
    // AddNew starts a blank row and Update stores it; the values must be set between the two.
    table.AddNew();
    // The map hands out its fields sorted by name, not in the order the caller listed them.
    for (auto field = fields.begin(); field != fields.end(); ++field)
        table[field.key()].SetValue(field.value());
    table.Update();
}

QVariantMap Book_fields(std::int32_t number, const QString& title, const QString& author, std::int16_t fee,
                        bool loanable, const QString& loan_period)
{
    using namespace schema::books;
    // Only builds the map and touches no table, so that Add_book and a bulk loader with its own
    // recordset share one list of fields.
    return {{BOOK_NUMBER, number}, {DATE_REGISTERED, Days_from_today(0)}, {BOOK_TITLE, title},
            {BOOK_AUTHOR, author}, {BORROWING_FEE, fee}, {LOAN_PERIOD, loan_period}, {LOANABLE, loanable},
            {CLASS, NONE}, {DEWEY, NONE}, {ISBN, NONE}, {PUBLISHER, NONE}, {SUPPLIER, NONE},
            {REMARK, NONE}};
}

void Add_book(dao::Database& database, std::int32_t number, const QString& title, const QString& author,
              std::int16_t fee, bool loanable, const QString& loan_period)
{
    Add_row(database, schema::books::TABLE, Book_fields(number, title, author, fee, loanable, loan_period));
}

void Add_deregistered_book(dao::Database& database, std::int32_t number, const QString& title,
                           const QString& author)
{
    using namespace schema::deregistered_books;
    // Registered 100 days ago, so that the registration comes before today's deregistration.
    Add_row(database, TABLE,
            {{BOOK_NUMBER, number}, {DATE_REGISTERED, Days_from_today(-100)}, {DEREGISTERED, Days_from_today(0)},
             {REASON, QStringLiteral("Lost")}, {BOOK_TITLE, title}, {BOOK_AUTHOR, author}, {BORROWING_FEE, 0},
             {LOAN_PERIOD, QStringLiteral("0000")}, {LOANABLE, true}, {CLASS, NONE}, {DEWEY, NONE},
             {ISBN, NONE}, {PUBLISHER, NONE}, {SUPPLIER, NONE}, {REMARK, NONE},
             {CANCELLATION_REMARK, NONE}});
}

void Add_subscriber(dao::Database& database, const QString& id, const QString& title, const QString& initials,
                    const QString& surname, const QDateTime& expiry, std::int16_t borrowing_limit, std::int16_t fee,
                    const QString& loan_period)
{
    using namespace schema::subscribers;
    Add_row(database, TABLE,
            {{SUBSCRIBER_ID, id}, {NATIONAL_ID, NONE}, {REGISTERED_ON, Days_from_today(0)},
             {SURNAME, surname}, {INITIALS, initials}, {HOME_ADDRESS, NONE}, {HOME_PHONE_NUMBER, NONE},
             {CONTACT_ADDRESS, NONE}, {CONTACT_PHONE_NUMBER, NONE}, {EXPIRY_DATE, expiry},
             {BORROWING_LIMIT, borrowing_limit}, {SUBSCRIBER_TITLE, title}, {BORROWING_FEE, fee},
             {LOAN_PERIOD, loan_period}, {REMARK, NONE}});
}

void Add_loan(dao::Database& database, std::int32_t book, const QString& id, const QDateTime& date_borrowed,
              const QDateTime& date_due)
{
    using namespace schema::books_borrowed;
    // The book number and subscriber ID go in as given; nothing here looks them up or compares the
    // two dates, so the caller must pass ones that belong together.
    Add_row(database, TABLE,
            {{SUBSCRIBER_ID, id}, {BOOK_NUMBER, book}, {DATE_BORROWED, date_borrowed}, {DATE_DUE, date_due}});
}

void Add_request(dao::Database& database, std::int32_t book, const QString& id, const QDateTime& date_requested,
                 const QDateTime& expiry_date)
{
    using namespace schema::books_requested;
    Add_row(database, TABLE,
            {{SUBSCRIBER_ID, id}, {BOOK_NUMBER, book}, {DATE_REQUESTED, date_requested},
             {EXPIRY_DATE, expiry_date}});
}

QList<QVariantList> Rows_of(dao::Database& database, const QString& table)
{
    QList<QVariantList> rows;
    dao::Recordset rs = database.OpenRecordset(table, dao::dbOpenTable);
    // MoveFirst needs a row to go to, so an empty table skips the walk and gives an empty list.
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QVariantList row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row << rs.Fields(i).Value();
            rows << row;
        }
    rs.Close();
    return rows;
}

}  // namespace sheld::testing
