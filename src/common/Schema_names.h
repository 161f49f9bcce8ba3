// Every name of the system's databases: tables, fields, indexes, stored queries and their parameters, of the main
// and transactions databases, the substring search's working file and the backup file. The database builders
// make the databases with these names and every recordset, seek and stored query reaches them through these
// names, so each has one spelling. The engine matches names without regard to case.
//
// Each name is a QString over its literal: handing one to OpenRecordset, SetIndex, a field lookup or Parameters
// copies nothing.
#pragma once

#include <QString>

namespace sheld::schema {

// ---- The main database ----

// The settings store: scrambled identifiers and values.
namespace setup {
inline const QString TABLE = QStringLiteral("setup table");
inline const QString IDENTIFIER = QStringLiteral("Identifier");
inline const QString VARIABLE = QStringLiteral("Variable");
inline const QString SETUP_INDEX = QStringLiteral("Setup index");
} // namespace setup

// The catalogue of registered books.
namespace books {
inline const QString TABLE = QStringLiteral("Books Table");
inline const QString BOOK_NUMBER = QStringLiteral("Book Number");
inline const QString DATE_REGISTERED = QStringLiteral("Date registered");
inline const QString BOOK_TITLE = QStringLiteral("Book Title");
inline const QString BOOK_AUTHOR = QStringLiteral("Book author");
inline const QString BORROWING_FEE = QStringLiteral("Borrowing fee");
inline const QString LOAN_PERIOD = QStringLiteral("Loan period");
inline const QString LOANABLE = QStringLiteral("Loanable");
inline const QString CLASS = QStringLiteral("Class");
inline const QString DEWEY = QStringLiteral("Dewey");
inline const QString ISBN = QStringLiteral("ISBN");
inline const QString PUBLISHER = QStringLiteral("Publisher");
inline const QString SUPPLIER = QStringLiteral("Supplier");
inline const QString REMARK = QStringLiteral("Remark");

inline const QString BOOK_NUMBER_INDEX = QStringLiteral("Book number index");
inline const QString AUTHOR_INDEX = QStringLiteral("Author index");
inline const QString TITLE_INDEX = QStringLiteral("Title index");
inline const QString REGISTERED_ON_INDEX = QStringLiteral("Registered on index");
inline const QString DEWEY_INDEX = QStringLiteral("Dewey index");
inline const QString CLASS_INDEX = QStringLiteral("Class index");
} // namespace books

// Books taken out of the catalogue: a book's fields and indexes and the deregistration.
namespace deregistered_books {
inline const QString TABLE = QStringLiteral("Deregistered Books");
using books::BOOK_AUTHOR;
using books::BOOK_NUMBER;
using books::BOOK_TITLE;
using books::BORROWING_FEE;
using books::CLASS;
using books::DATE_REGISTERED;
using books::DEWEY;
using books::ISBN;
using books::LOAN_PERIOD;
using books::LOANABLE;
using books::PUBLISHER;
using books::REMARK;
using books::SUPPLIER;
inline const QString DEREGISTERED = QStringLiteral("Deregistered");
inline const QString REASON = QStringLiteral("Reason");
inline const QString CANCELLATION_REMARK = QStringLiteral("cancellation remark");

using books::AUTHOR_INDEX;
using books::BOOK_NUMBER_INDEX;
using books::CLASS_INDEX;
using books::DEWEY_INDEX;
using books::REGISTERED_ON_INDEX;
using books::TITLE_INDEX;
inline const QString DEREGISTERED_ON_INDEX = QStringLiteral("Deregistered on index");
inline const QString REASON_INDEX = QStringLiteral("reason index");
} // namespace deregistered_books

// The subscriber register.
namespace subscribers {
inline const QString TABLE = QStringLiteral("Subscriber table");
inline const QString SUBSCRIBER_ID = QStringLiteral("Subscriber ID");
inline const QString NATIONAL_ID = QStringLiteral("National ID");
inline const QString REGISTERED_ON = QStringLiteral("Registered on");
inline const QString SURNAME = QStringLiteral("Surname");
inline const QString INITIALS = QStringLiteral("Initials");
inline const QString HOME_ADDRESS = QStringLiteral("Home address");
inline const QString HOME_PHONE_NUMBER = QStringLiteral("Home Phone Number");
inline const QString CONTACT_ADDRESS = QStringLiteral("Contact Address");
inline const QString CONTACT_PHONE_NUMBER = QStringLiteral("Contact Phone Number");
inline const QString EXPIRY_DATE = QStringLiteral("Expiry date");
inline const QString BORROWING_LIMIT = QStringLiteral("Borrowing limit");
inline const QString SUBSCRIBER_TITLE = QStringLiteral("Subscriber title");
inline const QString BORROWING_FEE = QStringLiteral("Borrowing Fee");
inline const QString LOAN_PERIOD = QStringLiteral("Loan Period");
inline const QString REMARK = QStringLiteral("Remark");

inline const QString SUBSCRIBER_ID_INDEX = QStringLiteral("SubscriberID index");
inline const QString NAME_INDEX = QStringLiteral("Name index");
inline const QString REGISTERED_ON_INDEX = QStringLiteral("Registered on index");
inline const QString EXPIRES_ON_INDEX = QStringLiteral("Expires on index");
} // namespace subscribers

// Ended subscriptions: a subscription's fields and indexes and the termination.
namespace terminated_subscriptions {
inline const QString TABLE = QStringLiteral("terminated subscriptions table");
using subscribers::BORROWING_FEE;
using subscribers::BORROWING_LIMIT;
using subscribers::CONTACT_ADDRESS;
using subscribers::CONTACT_PHONE_NUMBER;
using subscribers::EXPIRY_DATE;
using subscribers::HOME_ADDRESS;
using subscribers::HOME_PHONE_NUMBER;
using subscribers::INITIALS;
using subscribers::LOAN_PERIOD;
using subscribers::NATIONAL_ID;
using subscribers::REGISTERED_ON;
using subscribers::REMARK;
using subscribers::SUBSCRIBER_ID;
using subscribers::SUBSCRIBER_TITLE;
using subscribers::SURNAME;
inline const QString DEREGISTERED = QStringLiteral("Deregistered");
inline const QString CANCELLATION_REMARK = QStringLiteral("cancellation remark");
inline const QString REASON = QStringLiteral("Reason");

using subscribers::EXPIRES_ON_INDEX;
using subscribers::NAME_INDEX;
using subscribers::REGISTERED_ON_INDEX;
using subscribers::SUBSCRIBER_ID_INDEX;
inline const QString DEREGISTERED_ON_INDEX = QStringLiteral("Deregistered on index");
inline const QString REASON_INDEX = QStringLiteral("Reason index");
} // namespace terminated_subscriptions

// Loans: one row per book on loan.
namespace books_borrowed {
inline const QString TABLE = QStringLiteral("Books borrowed table");
inline const QString SUBSCRIBER_ID = QStringLiteral("Subscriber ID");
inline const QString BOOK_NUMBER = QStringLiteral("Book number");
inline const QString DATE_BORROWED = QStringLiteral("Date borrowed");
inline const QString DATE_DUE = QStringLiteral("Date due");

inline const QString SUBSCRIBER_ID_INDEX = QStringLiteral("Subscriber id index");
using books::BOOK_NUMBER_INDEX;   // every table of books has one by this name
} // namespace books_borrowed

// Requests: one row per requested book.
namespace books_requested {
inline const QString TABLE = QStringLiteral("Books requested table");
using books_borrowed::BOOK_NUMBER;
using books_borrowed::SUBSCRIBER_ID;
inline const QString DATE_REQUESTED = QStringLiteral("Date requested");
inline const QString EXPIRY_DATE = QStringLiteral("expiry date");

using books_borrowed::BOOK_NUMBER_INDEX;
using books_borrowed::SUBSCRIBER_ID_INDEX;
} // namespace books_requested

// ---- The transactions database (the logs) ----

// Circulation events and money.
namespace main_log {
inline const QString TABLE = QStringLiteral("Main log");
inline const QString DATE = QStringLiteral("Date");
inline const QString SUBSCRIBER_ID = QStringLiteral("Subscriber id");
inline const QString TYPE = QStringLiteral("Type");
inline const QString BOOK_NUMBER = QStringLiteral("Book number");
inline const QString AMOUNT = QStringLiteral("Amount");
inline const QString EXTRA_DATE = QStringLiteral("Extra date");

inline const QString MAIN_LOG_INDEX = QStringLiteral("Main log index");
} // namespace main_log

// Each change to the catalogue, with the book's fields after it.
namespace books_log {
inline const QString TABLE = QStringLiteral("Books Log");
using main_log::DATE;
using main_log::TYPE;
using books::BOOK_AUTHOR;
using books::BOOK_NUMBER;
using books::BOOK_TITLE;
using books::BORROWING_FEE;
using books::CLASS;
using books::DATE_REGISTERED;
using books::DEWEY;
using books::ISBN;
using books::LOAN_PERIOD;
using books::LOANABLE;
using books::PUBLISHER;
using books::REMARK;
using books::SUPPLIER;
inline const QString REASON = QStringLiteral("Reason");
inline const QString EDITED = QStringLiteral("Edited");

inline const QString BOOKS_LOG_INDEX = QStringLiteral("Books log index");
} // namespace books_log

// Each change to the subscriber register, with the subscription's fields after it.
namespace subscriber_log {
inline const QString TABLE = QStringLiteral("Subscriber log");
using main_log::DATE;
using main_log::TYPE;
using subscribers::BORROWING_FEE;
using subscribers::BORROWING_LIMIT;
using subscribers::CONTACT_ADDRESS;
using subscribers::CONTACT_PHONE_NUMBER;
using subscribers::EXPIRY_DATE;
using subscribers::HOME_ADDRESS;
using subscribers::HOME_PHONE_NUMBER;
using subscribers::INITIALS;
using subscribers::LOAN_PERIOD;
using subscribers::NATIONAL_ID;
using subscribers::REGISTERED_ON;
using subscribers::REMARK;
using subscribers::SUBSCRIBER_ID;
using subscribers::SUBSCRIBER_TITLE;
using subscribers::SURNAME;
inline const QString REASON = QStringLiteral("Reason");
inline const QString EDITED = QStringLiteral("Edited");

inline const QString SUBSCRIBER_LOG_INDEX = QStringLiteral("subscriber log index");
} // namespace subscriber_log

// The sessions of the programs.
namespace users_log {
inline const QString TABLE = QStringLiteral("User's log");
inline const QString TIME_IN = QStringLiteral("Time in");
inline const QString USER_NAME = QStringLiteral("User name");
inline const QString TIME_OUT = QStringLiteral("Time out");
inline const QString AREA = QStringLiteral("Area");
inline const QString SESSION = QStringLiteral("Session");

inline const QString USER_LOG_INDEX = QStringLiteral("User log index");
} // namespace users_log

// ---- Stored queries ----

// The stored queries, created empty; a program sets a query's text before it runs it.
namespace queries {
// Both databases.
inline const QString DIRECT_SQL_QUERY = QStringLiteral("Direct SQL Query");
inline const QString REPORT_QUERY_OBJECT = QStringLiteral("Report Query Object");
// The main database.
inline const QString QUERY_OBJ = QStringLiteral("Query Obj");
// The transactions database.
inline const QString MAIN_QUERY = QStringLiteral("Main query");
inline const QString BOOK_QUERY = QStringLiteral("Book query");
inline const QString SUBSCRIBER_QUERY = QStringLiteral("Subscriber query");
inline const QString SECURITY_QUERY = QStringLiteral("Security Query");
} // namespace queries

// The parameters that the statements set into the scratch query declare.
namespace parameters {
inline const QString SUBSCRIBER_IDNUM = QStringLiteral("Subscriber IDnum");
inline const QString SUBSCRIBER = QStringLiteral("Subscriber");
inline const QString MY_DATE = QStringLiteral("myDate");
inline const QString MY_SUBSCRIBER_ID = QStringLiteral("My Subscriber ID");
inline const QString MY_SURNAME = QStringLiteral("My Surname");
inline const QString MY_INITIALS = QStringLiteral("My Initials");
inline const QString MY_TITLE = QStringLiteral("My Title");
inline const QString MY_BOOK_NUMBER = QStringLiteral("My Book number");
inline const QString MY_BOOK_AUTHOR = QStringLiteral("My Book Author");
inline const QString MY_BOOK_TITLE = QStringLiteral("My Book title");
// The log viewer's filters: the key values typed into a filter dialog.
inline const QString FILTER_SUBSCRIBER_ID = QStringLiteral("Filter subscriber ID");
inline const QString FILTER_BOOK_NUMBER = QStringLiteral("Filter book number");
inline const QString FILTER_USER_NAME = QStringLiteral("Filter user name");
} // namespace parameters

// ---- The substring search's working file ----

namespace working {
// The rows of one search pass, copied from the books or the subscriber table.
inline const QString SEARCH = QStringLiteral("Search");
} // namespace working

// ---- The backup file ----

namespace backup {

// Created empty; the restore sets its text before each use.
inline const QString BACKUP_QUERY = QStringLiteral("Backup Query");

// Copies of the logs and the settings store, with the fields of their sources and these indexes.
namespace main_log {
inline const QString TABLE = QStringLiteral("Backup Main Log");
inline const QString DATE_INDEX = QStringLiteral("Date index");
inline const QString BOOK_NUMBER_INDEX = QStringLiteral("Book number index");
inline const QString SUBSCRIBER_ID_INDEX = QStringLiteral("Subscriber ID index");
} // namespace main_log

namespace books_log {
inline const QString TABLE = QStringLiteral("Backup Books Log");
inline const QString DATE_INDEX = QStringLiteral("Date index");
inline const QString BOOKS_NUMBER_INDEX = QStringLiteral("Books number index");
} // namespace books_log

namespace subscriber_log {
inline const QString TABLE = QStringLiteral("Backup Subscriber Log");
inline const QString DATE_INDEX = QStringLiteral("Date index");
inline const QString SUBSCRIBER_ID_INDEX = QStringLiteral("Subscriber ID index");
} // namespace subscriber_log

namespace users_log {
inline const QString TABLE = QStringLiteral("Backup User's Log");
} // namespace users_log

namespace setup {
inline const QString TABLE = QStringLiteral("Backup Setup table");
} // namespace setup

// Written last: the row counts of the copies and, as its last row, the finish flag of a completed backup.
namespace catalogue {
inline const QString TABLE = QStringLiteral("Catalogue table");
inline const QString IDENTIFIER = QStringLiteral("Identifier");
inline const QString VARIABLE = QStringLiteral("Variable");
inline const QString CATALOGUE_INDEX = QStringLiteral("Catalogue Index");

// The identifiers of its rows, in the order they are written.
inline const QString CREATED = QStringLiteral("Created");
inline const QString BOOK_RECS = QStringLiteral("Book recs");
inline const QString SUBSCRIBER_RECS = QStringLiteral("Subscriber recs");
inline const QString USERS_RECS = QStringLiteral("Users recs");
inline const QString MAIN_RECS = QStringLiteral("Main recs");
inline const QString FINISH_FLAG = QStringLiteral("Finish flag");
} // namespace catalogue

} // namespace backup

} // namespace sheld::schema
