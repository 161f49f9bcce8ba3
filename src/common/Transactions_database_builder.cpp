// The transactions database: the main, books, subscriber and user's logs.
#include "Database_building_routines.h"

#include "Schema_names.h"
#include "Shared_databases.h"
#include "Table_builder.h"

namespace sheld {

namespace {
using dao::dbBoolean;
using dao::dbCurrency;
using dao::dbDate;
using dao::dbInteger;
using dao::dbLong;
using dao::dbText;
} // namespace

// Starts from an empty file, so the logs of a database already at the path are lost. An error part
// way reaches the caller with the old file gone and the new one incomplete.
void Create_transactions_database(const QString& path)
{
    using namespace schema::queries;
    // Must come first: the table routines take no database argument and append to this shared one.
    dbTransactions = Create_database_file(path);
    Create_main_log_table();
    Create_books_log_table();
    Create_subscriber_log_table();
    Create_users_log_table();
    // Open_user_statement looks a stored query up by name before it sets the SQL, so a name must
    // exist here even while it has no statement.
    Create_empty_queries(dbTransactions, {MAIN_QUERY, BOOK_QUERY, SUBSCRIBER_QUERY, SECURITY_QUERY, DIRECT_SQL_QUERY,
                                          REPORT_QUERY_OBJECT});
}

// The index is on DATE alone and Append_table asks for no uniqueness, so entries made at the same
// moment can stand side by side. Only the text field needs a size; the others keep the default of
// 0.
void Create_main_log_table()
{
    using namespace schema::main_log;
    Append_table(dbTransactions, TABLE,
                 {
                     {DATE, dbDate},
                     {SUBSCRIBER_ID, dbText, 8},
                     {TYPE, dbInteger},
                     {BOOK_NUMBER, dbLong},
                     {AMOUNT, dbCurrency},
                     {EXTRA_DATE, dbDate},
                 },
                 {{MAIN_LOG_INDEX, {DATE}}});
}

// EDITED has room for 12 characters, one for each position of the mask by which the Books Log
// marks changed cells. A further markable field needs a longer EDITED as well as a new column in
// that view.
void Create_books_log_table()
{
    using namespace schema::books_log;
    Append_table(dbTransactions, TABLE,
                 {
                     {DATE, dbDate},
                     {TYPE, dbInteger},
                     {BOOK_NUMBER, dbLong},
                     {DATE_REGISTERED, dbDate},
                     {BOOK_TITLE, dbText, 25},
                     {BOOK_AUTHOR, dbText, 20},
                     {BORROWING_FEE, dbInteger},
                     {LOAN_PERIOD, dbText, 6},
                     {LOANABLE, dbBoolean},
                     {PUBLISHER, dbText, 25},
                     {SUPPLIER, dbText, 20},
                     {DEWEY, dbText, 15},
                     {CLASS, dbText, 10},
                     {ISBN, dbText, 20},
                     {REASON, dbText, 30},
                     {REMARK, dbText, 30},
                     {EDITED, dbText, 12},
                 },
                 {{BOOKS_LOG_INDEX, {DATE}}});
}

// Sizes differ from the books log for fields of the same name: LOAN_PERIOD takes 4 characters here
// and 6 there, EDITED 14 here and 12 there. BORROWING_FEE is a dbInteger, 16 bits in DAO, so it
// ends at 32767, unlike the currency AMOUNT of the main log.
void Create_subscriber_log_table()
{
    using namespace schema::subscriber_log;
    Append_table(dbTransactions, TABLE,
                 {
                     {DATE, dbDate},
                     {TYPE, dbInteger},
                     {SUBSCRIBER_ID, dbText, 8},
                     {NATIONAL_ID, dbText, 20},
                     {REGISTERED_ON, dbDate},
                     {SURNAME, dbText, 15},
                     {INITIALS, dbText, 3},
                     {HOME_ADDRESS, dbText, 60},
                     {HOME_PHONE_NUMBER, dbText, 12},
                     {CONTACT_ADDRESS, dbText, 60},
                     {CONTACT_PHONE_NUMBER, dbText, 12},
                     {EXPIRY_DATE, dbDate},
                     {BORROWING_LIMIT, dbInteger},
                     {SUBSCRIBER_TITLE, dbText, 4},
                     {BORROWING_FEE, dbInteger},
                     {LOAN_PERIOD, dbText, 4},
                     {REASON, dbText, 30},
                     {REMARK, dbText, 30},
                     {EDITED, dbText, 14},
                 },
                 {{SUBSCRIBER_LOG_INDEX, {DATE}}});
}

// One row holds both the start and the end of a session. The engine numbers SESSION, and the index
// is on that number instead of on a date as in the other logs. The 0 before dbAutoIncrField only
// fills the size, so that the flag lands in the attributes.
void Create_users_log_table()
{
    using namespace schema::users_log;
    Append_table(dbTransactions, TABLE,
                 {
                     {TIME_IN, dbDate},
                     {USER_NAME, dbText, 30},
                     {TIME_OUT, dbDate},
                     {AREA, dbInteger},
                     {SESSION, dbLong, 0, dao::dbAutoIncrField},
                 },
                 {{USER_LOG_INDEX, {SESSION}}});
}

} // namespace sheld
