// The main database: settings store, catalogue, subscribers, loans and requests.
#include "Database_building_routines.h"

#include "Schema_names.h"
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
QList<Index_description> Book_indexes()
{
    using namespace schema::books;
    // Schema::deregistered_books takes over these names from schema::books, so one list serves
    // both tables, and a field indexed here has to exist in both. The book number ends each longer
    // key, so books sharing an author and title, or a date, stand in number order.
    return {
        {BOOK_NUMBER_INDEX, {BOOK_NUMBER}},
        {AUTHOR_INDEX, {BOOK_AUTHOR, BOOK_TITLE, BOOK_NUMBER}},
        {TITLE_INDEX, {BOOK_TITLE, BOOK_AUTHOR, BOOK_NUMBER}},
        {REGISTERED_ON_INDEX, {DATE_REGISTERED, BOOK_NUMBER}},
        {DEWEY_INDEX, {DEWEY, BOOK_NUMBER}},
        {CLASS_INDEX, {CLASS, BOOK_NUMBER}},
    };
}

// The fields of a subscription, first fifteen of the terminated subscriptions too.
QList<Field_description> Subscriber_fields()
{
    using namespace schema::subscribers;
    // A field added or widened here changes both tables at once, so a subscription's values still
    // fit when it is terminated. The numbers are the greatest text lengths.
    return {
        {SUBSCRIBER_ID, dbText, 8},
        {NATIONAL_ID, dbText, 20},
        {REGISTERED_ON, dbDate},
        {SURNAME, dbText, 15},
        {INITIALS, dbText, 4},
        {HOME_ADDRESS, dbText, 60},
        {HOME_PHONE_NUMBER, dbText, 12},
        {CONTACT_ADDRESS, dbText, 60},
        {CONTACT_PHONE_NUMBER, dbText, 12},
        {EXPIRY_DATE, dbDate},
        {BORROWING_LIMIT, dbInteger},
        {SUBSCRIBER_TITLE, dbText, 4},
        {BORROWING_FEE, dbInteger},
        {LOAN_PERIOD, dbText, 4},
        {REMARK, dbText, 30},
    };
}

QList<Index_description> Subscriber_indexes()
{
    using namespace schema::subscribers;
    // The name key holds no subscriber ID, so namesakes with the same initials and title have
    // equal keys.
    return {
        {SUBSCRIBER_ID_INDEX, {SUBSCRIBER_ID}},
        {NAME_INDEX, {SURNAME, INITIALS, SUBSCRIBER_TITLE}},
        {REGISTERED_ON_INDEX, {REGISTERED_ON, SUBSCRIBER_ID}},
        {EXPIRES_ON_INDEX, {EXPIRY_DATE, SUBSCRIBER_ID}},
    };
}

// Loans and requests: one row per book, found by subscriber or by book.
QList<Index_description> Circulation_indexes()
{
    using namespace schema::books_borrowed;
    // The namespace books_requested borrows these names from books_borrowed, so the list fits both
    // tables although only one namespace is opened here.
    return {
        {SUBSCRIBER_ID_INDEX, {SUBSCRIBER_ID}},
        {BOOK_NUMBER_INDEX, {BOOK_NUMBER}},
    };
}

} // namespace

// Builds the whole main database in a file at the path and leaves it in dbMain. Nothing here
// undoes an earlier step when a later one throws.
void Create_main_database(const QString& path)
{
    // This has to come first: the table functions below take no argument and append to whatever
    // database dbMain holds.
    dbMain = Create_database_file(path);
    Create_setup_table();
    Create_books_table();
    Create_deregistered_books_table();
    Create_subscriber_table();
    Create_terminated_subscriptions_table();
    Create_books_borrowed_table();
    Create_books_requested_table();
    // QUERY_OBJ belongs to the main database alone; the other two names serve the transactions
    // database too.
    Create_empty_queries(dbMain, {schema::queries::QUERY_OBJ, schema::queries::DIRECT_SQL_QUERY,
                                  schema::queries::REPORT_QUERY_OBJECT});
}

void Create_setup_table()
{
    using namespace schema::setup;
    // Both columns are text, whatever kind of value a setting holds. A password hash of 31
    // characters fits the 33 of the value column.
    Append_table(dbMain, TABLE, {{IDENTIFIER, dbText, 30}, {VARIABLE, dbText, 33}}, {{SETUP_INDEX, {IDENTIFIER}}});
}

void Create_books_table()
{
    using namespace schema::books;
    Append_table(dbMain, TABLE,
                 {
                     {BOOK_NUMBER, dbLong},
                     {DATE_REGISTERED, dbDate},
                     {BOOK_TITLE, dbText, 25},
                     {BOOK_AUTHOR, dbText, 20},
                     {BORROWING_FEE, dbInteger},
                     {LOAN_PERIOD, dbText, 4},
                     {LOANABLE, dbBoolean},
                     {CLASS, dbText, 10},
                     {DEWEY, dbText, 15},
                     {ISBN, dbText, 20},
                     {PUBLISHER, dbText, 25},
                     {SUPPLIER, dbText, 20},
                     {REMARK, dbText, 30},
                 },
                 Book_indexes());
}

void Create_deregistered_books_table()
{
    using namespace schema::deregistered_books;
    // A book's fields keep the types and widths of the books table, so its values fit unchanged,
    // but the order differs: the book number is first there and fourth here, and Dewey comes
    // before class. A row carried over has to be matched by field name, not by position.
    Append_table(dbMain, TABLE,
                 {
                     {DATE_REGISTERED, dbDate},
                     {DEREGISTERED, dbDate},
                     {REASON, dbText, 30},
                     {BOOK_NUMBER, dbLong},
                     {BOOK_TITLE, dbText, 25},
                     {BOOK_AUTHOR, dbText, 20},
                     {BORROWING_FEE, dbInteger},
                     {LOAN_PERIOD, dbText, 4},
                     {LOANABLE, dbBoolean},
                     {DEWEY, dbText, 15},
                     {CLASS, dbText, 10},
                     {ISBN, dbText, 20},
                     {PUBLISHER, dbText, 25},
                     {SUPPLIER, dbText, 20},
                     {REMARK, dbText, 30},
                     {CANCELLATION_REMARK, dbText, 30},
                 },
                 Book_indexes() + QList<Index_description>{
                                      {DEREGISTERED_ON_INDEX, {DEREGISTERED, BOOK_NUMBER}},
                                      {REASON_INDEX, {REASON, BOOK_NUMBER}},
                                  });
}

void Create_subscriber_table()
{
    Append_table(dbMain, schema::subscribers::TABLE, Subscriber_fields(), Subscriber_indexes());
}

void Create_terminated_subscriptions_table()
{
    using namespace schema::terminated_subscriptions;
    // The termination's three fields follow the fifteen shared ones, so list positions 0 to 14
    // agree with the subscriber table and the additions take 15 to 17.
    Append_table(dbMain, TABLE,
                 Subscriber_fields() + QList<Field_description>{
                                           {DEREGISTERED, dbDate},
                                           {CANCELLATION_REMARK, dbText, 30},
                                           {REASON, dbText, 30},
                                       },
                 Subscriber_indexes() + QList<Index_description>{
                                            {DEREGISTERED_ON_INDEX, {DEREGISTERED, SUBSCRIBER_ID}},
                                            {REASON_INDEX, {REASON, SUBSCRIBER_ID}},
                                        });
}

void Create_books_borrowed_table()
{
    using namespace schema::books_borrowed;
    // Subscriber ID and book number keep the types they have in the register and the catalogue,
    // text of 8 and long, so a loan's keys can be compared with both.
    Append_table(dbMain, TABLE,
                 {
                     {SUBSCRIBER_ID, dbText, 8},
                     {BOOK_NUMBER, dbLong},
                     {DATE_BORROWED, dbDate},
                     {DATE_DUE, dbDate},
                 },
                 Circulation_indexes());
}

void Create_books_requested_table()
{
    using namespace schema::books_requested;
    // The keys are typed as in the loans table, which lets both share the index list.
    Append_table(dbMain, TABLE,
                 {
                     {SUBSCRIBER_ID, dbText, 8},
                     {BOOK_NUMBER, dbLong},
                     {DATE_REQUESTED, dbDate},
                     {EXPIRY_DATE, dbDate},
                 },
                 Circulation_indexes());
}

} // namespace sheld
