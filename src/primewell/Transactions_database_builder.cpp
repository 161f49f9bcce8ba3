// The transactions database: the main, books, subscriber and user's logs.
#include "Database_building_routines.h"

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

// Opens the way for the table routines below: they take no argument and append to the shared
// dbTransactions, so it must be set first. An exception part-way leaves the file and the tables
// already appended, as nothing here undoes them.
void Create_transactions_database(const QString& path)
{
    dbTransactions = Create_database_file(path);
    Create_main_log_table();
    Create_books_log_table();
    Create_subscriber_log_table();
    Create_users_log_table();
    // The queries get names only; no SQL is given for them here.
    Create_empty_queries(dbTransactions, {"Main query", "Book query", "Subscriber query", "Security Query",
                                          "Direct SQL Query", "Report Query Object"});
}

// Each row of the field list gives a name, a type and, for text, a size. The 8 characters of
// "Subscriber id" equal the length that the wizard demands of the subscriber ID mask.
void Create_main_log_table()
{
    Append_table(dbTransactions, "Main log",
                 {
                     {"Date", dbDate},
                     {"Subscriber id", dbText, 8},
                     {"Type", dbInteger},
                     {"Book number", dbLong},
                     {"Amount", dbCurrency},
                     {"Extra date", dbDate},
                 },
                 {{"Main log index", {"Date"}}});
}

// Holds a book's details beside the date and type of the entry, so a row can be read without
// looking the book up. "Book Number" is a dbLong as in the main log, while dbInteger fields such
// as "Borrowing fee" hold 16 bits, up to 32767.
void Create_books_log_table()
{
    Append_table(dbTransactions, "Books Log",
                 {
                     {"Date", dbDate},
                     {"Type", dbInteger},
                     {"Book Number", dbLong},
                     {"Date registered", dbDate},
                     {"Book Title", dbText, 25},
                     {"Book author", dbText, 20},
                     {"Borrowing fee", dbInteger},
                     {"Loan period", dbText, 6},
                     {"Loanable", dbBoolean},
                     {"Publisher", dbText, 25},
                     {"Supplier", dbText, 20},
                     {"Dewey", dbText, 15},
                     {"Class", dbText, 10},
                     {"ISBN", dbText, 20},
                     {"Reason", dbText, 30},
                     {"Remark", dbText, 30},
                     {"Edited", dbText, 12},
                 },
                 {{"Books log index", {"Date"}}});
}

// The text sizes are upper limits: a surname of 16 characters does not fit the 15 given here.
// "Subscriber ID" keeps the main log's size of 8, so the same ID fits both tables.
void Create_subscriber_log_table()
{
    Append_table(dbTransactions, "Subscriber log",
                 {
                     {"Date", dbDate},
                     {"Type", dbInteger},
                     {"Subscriber ID", dbText, 8},
                     {"National ID", dbText, 20},
                     {"Registered on", dbDate},
                     {"Surname", dbText, 15},
                     {"Initials", dbText, 3},
                     {"Home address", dbText, 60},
                     {"Home Phone Number", dbText, 12},
                     {"Contact Address", dbText, 60},
                     {"Contact Phone Number", dbText, 12},
                     {"Expiry date", dbDate},
                     {"Borrowing limit", dbInteger},
                     {"Subscriber title", dbText, 4},
                     {"Borrowing Fee", dbInteger},
                     {"Loan Period", dbText, 4},
                     {"Reason", dbText, 30},
                     {"Remark", dbText, 30},
                     {"Edited", dbText, 14},
                 },
                 {{"subscriber log index", {"Date"}}});
}

// Indexed on "Session" and not on a date like the other logs. The 0 before dbAutoIncrField only
// fills the size position, which a dbLong does not need; the engine then numbers the rows itself.
void Create_users_log_table()
{
    Append_table(dbTransactions, "User's log",
                 {
                     {"Time in", dbDate},
                     {"User name", dbText, 30},
                     {"Time out", dbDate},
                     {"Area", dbInteger},
                     {"Session", dbLong, 0, dao::dbAutoIncrField},
                 },
                 {{"User log index", {"Session"}}});
}

} // namespace sheld
