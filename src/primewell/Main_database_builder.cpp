// The main database: settings store, catalogue, subscribers, loans and requests.
#include "Database_building_routines.h"

#include "Shared_databases.h"
#include "Table_builder.h"

namespace sheld {

namespace {

using dao::dbBoolean;
using dao::dbDate;
using dao::dbInteger;
using dao::dbLong;
using dao::dbText;

// The indexes of a book table, kept by the deregistered books too.
const QList<Index_description> BOOK_INDEXES = {
    {"Book number index", {"Book Number"}},
    {"Author index", {"Book author", "Book Title", "Book Number"}},
    {"Title index", {"Book Title", "Book author", "Book Number"}},
    {"Registered on index", {"Date registered", "Book Number"}},
    {"Dewey index", {"Dewey", "Book Number"}},
    {"Class index", {"Class", "Book Number"}},
};

// The fields of a subscription, first fifteen of the terminated subscriptions too.
const QList<Field_description> SUBSCRIBER_FIELDS = {
    {"Subscriber ID", dbText, 8},
    {"National ID", dbText, 20},
    {"Registered on", dbDate},
    {"Surname", dbText, 15},
    {"Initials", dbText, 4},
    {"Home address", dbText, 60},
    {"Home Phone Number", dbText, 12},
    {"Contact Address", dbText, 60},
    {"Contact Phone Number", dbText, 12},
    {"Expiry date", dbDate},
    {"Borrowing limit", dbInteger},
    {"Subscriber title", dbText, 4},
    {"Borrowing Fee", dbInteger},
    {"Loan Period", dbText, 4},
    {"Remark", dbText, 30},
};

// Both subscriber tables use this list, so each column named here has to be in SUBSCRIBER_FIELDS,
// and a change reaches both tables. The further columns order rows that share the first one, such
// as subscribers with the same surname.
const QList<Index_description> SUBSCRIBER_INDEXES = {
    {"SubscriberID index", {"Subscriber ID"}},
    {"Name index", {"Surname", "Initials", "Subscriber title"}},
    {"Registered on index", {"Registered on", "Subscriber ID"}},
    {"Expires on index", {"Expiry date", "Subscriber ID"}},
};

// Loans and requests: one row per book, found by subscriber or by book.
const QList<Index_description> CIRCULATION_INDEXES = {
    {"Subscriber id index", {"Subscriber ID"}},
    {"Book number index", {"Book number"}},
};

} // namespace

// Makes the file and then its tables, leaving dbMain open: Create_new_installation opens the
// settings store on it next, and Close_new_installation closes it. Errors are not caught here, so
// a failure half-way leaves the tables made so far in the file.
void Create_main_database(const QString& path)
{
    // This has to come first, because the table routines take no argument and add their tables to
    // whatever database dbMain holds.
    dbMain = Create_database_file(path);
    Create_setup_table();
    Create_books_table();
    Create_deregistered_books_table();
    Create_subscriber_table();
    Create_terminated_subscriptions_table();
    Create_books_borrowed_table();
    Create_books_requested_table();
    Create_empty_queries(dbMain, {"Query Obj", "Direct SQL Query", "Report Query Object"});
}

// Settings are rows of name and value, and numbers are kept as text too. A name has to fit the 30
// characters of Identifier; the longest one written at set-up, "fixed requisition limit", has 23.
void Create_setup_table()
{
    Append_table(dbMain, "setup table", {{"Identifier", dbText, 30}, {"Variable", dbText, 33}},
                 {{"Setup index", {"Identifier"}}});
}

// The columns used by BOOK_INDEXES must all appear here under the same names, and likewise in the
// deregistered table, which shares that list.
void Create_books_table()
{
    Append_table(dbMain, "Books Table",
                 {
                     {"Book Number", dbLong},
                     {"Date registered", dbDate},
                     {"Book Title", dbText, 25},
                     {"Book author", dbText, 20},
                     {"Borrowing fee", dbInteger},
                     {"Loan period", dbText, 4},
                     {"Loanable", dbBoolean},
                     {"Class", dbText, 10},
                     {"Dewey", dbText, 15},
                     {"ISBN", dbText, 20},
                     {"Publisher", dbText, 25},
                     {"Supplier", dbText, 20},
                     {"Remark", dbText, 30},
                 },
                 BOOK_INDEXES);
}

// Has the thirteen columns of the books table, with the same types and sizes, and three more for
// the deregistration. The order differs (Dewey comes before Class here, for one), so rows have to
// be carried over by column name, not by position. A text column widened in one table needs the
// same in the other, or longer values will not fit.
void Create_deregistered_books_table()
{
    Append_table(dbMain, "Deregistered Books",
                 {
                     {"Date registered", dbDate},
                     {"Deregistered", dbDate},
                     {"Reason", dbText, 30},
                     {"Book Number", dbLong},
                     {"Book Title", dbText, 25},
                     {"Book author", dbText, 20},
                     {"Borrowing fee", dbInteger},
                     {"Loan period", dbText, 4},
                     {"Loanable", dbBoolean},
                     {"Dewey", dbText, 15},
                     {"Class", dbText, 10},
                     {"ISBN", dbText, 20},
                     {"Publisher", dbText, 25},
                     {"Supplier", dbText, 20},
                     {"Remark", dbText, 30},
                     {"cancellation remark", dbText, 30},
                 },
                 BOOK_INDEXES + QList<Index_description>{
                                    {"Deregistered on index", {"Deregistered", "Book Number"}},
                                    {"reason index", {"Reason", "Book Number"}},
                                });
}

// Takes the shared lists unchanged, which gives fifteen fields and four indexes.
void Create_subscriber_table()
{
    Append_table(dbMain, "Subscriber table", SUBSCRIBER_FIELDS, SUBSCRIBER_INDEXES);
}

// The additions follow the shared lists, making eighteen fields and six indexes, so the first
// fifteen fields keep the positions they have in the subscriber table. The + builds new lists and
// leaves the shared ones as they are.
void Create_terminated_subscriptions_table()
{
    Append_table(dbMain, "terminated subscriptions table",
                 SUBSCRIBER_FIELDS + QList<Field_description>{
                                         {"Deregistered", dbDate},
                                         {"cancellation remark", dbText, 30},
                                         {"Reason", dbText, 30},
                                     },
                 SUBSCRIBER_INDEXES + QList<Index_description>{
                                          {"Deregistered on index", {"Deregistered", "Subscriber ID"}},
                                          {"Reason index", {"Reason", "Subscriber ID"}},
                                      });
}

// The two key columns repeat the types of the tables they point to: eight characters for the
// subscriber, a Long for the book. Change them together. Neither index is described as unique
// here.
void Create_books_borrowed_table()
{
    Append_table(dbMain, "Books borrowed table",
                 {
                     {"Subscriber ID", dbText, 8},
                     {"Book number", dbLong},
                     {"Date borrowed", dbDate},
                     {"Date due", dbDate},
                 },
                 CIRCULATION_INDEXES);
}

// Differs from the loans table only in its two dates. The key columns must keep the names
// "Subscriber ID" and "Book number", which the shared CIRCULATION_INDEXES refer to.
void Create_books_requested_table()
{
    Append_table(dbMain, "Books requested table",
                 {
                     {"Subscriber ID", dbText, 8},
                     {"Book number", dbLong},
                     {"Date requested", dbDate},
                     {"expiry date", dbDate},
                 },
                 CIRCULATION_INDEXES);
}

} // namespace sheld
