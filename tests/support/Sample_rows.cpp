#include "Sample_rows.h"

#include "platform/vb/date_functions.h"

namespace sheld::testing {

namespace {

const QString NONE = QStringLiteral("(none)");

}  // namespace

QDateTime Days_from_today(int days) { return vb::Date().addDays(days); }

void Add_row(dao::Database& database, const QString& table, const QVariantMap& fields)
{
    dao::Recordset rows = database.OpenRecordset(table);
    Add_row(rows, fields);
    rows.Close();
}

void Add_row(dao::Recordset& table, const QVariantMap& fields)
{
    table.AddNew();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        table[field.key()].SetValue(field.value());
    table.Update();
}

QVariantMap Book_fields(std::int32_t number, const QString& title, const QString& author, std::int16_t fee,
                        bool loanable, const QString& loan_period)
{
    return {{"Book Number", number}, {"Date registered", Days_from_today(0)}, {"Book Title", title},
            {"Book author", author}, {"Borrowing fee", fee}, {"Loan period", loan_period}, {"Loanable", loanable},
            {"Class", NONE}, {"Dewey", NONE}, {"ISBN", NONE}, {"Publisher", NONE}, {"Supplier", NONE},
            {"Remark", NONE}};
}

void Add_book(dao::Database& database, std::int32_t number, const QString& title, const QString& author,
              std::int16_t fee, bool loanable, const QString& loan_period)
{
    Add_row(database, BOOKS_TABLE, Book_fields(number, title, author, fee, loanable, loan_period));
}

void Add_deregistered_book(dao::Database& database, std::int32_t number, const QString& title,
                           const QString& author)
{
    Add_row(database, QStringLiteral("Deregistered Books"),
            {{"Book Number", number}, {"Date registered", Days_from_today(-100)}, {"Deregistered", Days_from_today(0)},
             {"Reason", QStringLiteral("Lost")}, {"Book Title", title}, {"Book author", author}, {"Borrowing fee", 0},
             {"Loan period", QStringLiteral("0000")}, {"Loanable", true}, {"Class", NONE}, {"Dewey", NONE},
             {"ISBN", NONE}, {"Publisher", NONE}, {"Supplier", NONE}, {"Remark", NONE},
             {"cancellation remark", NONE}});
}

void Add_subscriber(dao::Database& database, const QString& id, const QString& title, const QString& initials,
                    const QString& surname, const QDateTime& expiry, std::int16_t borrowing_limit, std::int16_t fee,
                    const QString& loan_period)
{
    Add_row(database, QStringLiteral("Subscriber table"),
            {{"Subscriber ID", id}, {"National ID", NONE}, {"Registered on", Days_from_today(0)},
             {"Surname", surname}, {"Initials", initials}, {"Home address", NONE}, {"Home Phone Number", NONE},
             {"Contact Address", NONE}, {"Contact Phone Number", NONE}, {"Expiry date", expiry},
             {"Borrowing limit", borrowing_limit}, {"Subscriber title", title}, {"Borrowing Fee", fee},
             {"Loan Period", loan_period}, {"Remark", NONE}});
}

void Add_loan(dao::Database& database, std::int32_t book, const QString& id, const QDateTime& date_borrowed,
              const QDateTime& date_due)
{
    Add_row(database, QStringLiteral("Books borrowed table"),
            {{"Subscriber ID", id}, {"Book number", book}, {"Date borrowed", date_borrowed}, {"Date due", date_due}});
}

void Add_request(dao::Database& database, std::int32_t book, const QString& id, const QDateTime& date_requested,
                 const QDateTime& expiry_date)
{
    Add_row(database, QStringLiteral("Books requested table"),
            {{"Subscriber ID", id}, {"Book number", book}, {"Date requested", date_requested},
             {"expiry date", expiry_date}});
}

}  // namespace sheld::testing
