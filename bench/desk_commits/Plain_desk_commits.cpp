/*
 * Performs a loan and a return with hand-written SQL on one connection, so that both database
 * files change in a single transaction. Each commit takes its write lock first, repeats its
 * checks, and either rolls back and returns false or writes its rows and ends as the caller asks.
 * Statements come from a cache keyed by their SQL text, and asking for the same text again resets
 * it. A row must therefore be read before its own statement is requested again, while different
 * statements can stay on their rows side by side.
 */
#include "Plain_desk_commits.h"

#include "Log_types.h"
#include "Plain_sqlite.h"
#include "Scrambler.h"

#include "platform/vb/date_functions.h"

#include <QDate>
#include <sqlite3.h>

namespace sheld::bench {

namespace {

// The current moment as days since 30 December 1899, the time of day being the fraction: 1 January
// 1900 at 18:00 gives 2 + 0.75 = 2.75.
double Now_serial()
{
    // One reading of the clock supplies both date and time, so the two cannot fall on different
    // sides of midnight.
    const QDateTime now = vb::Now();
    return QDate(1899, 12, 30).daysTo(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

// Copies the text out, so the result outlives the statement's next step or reset. A NULL column
// gives a null string.
QString Column_text(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// Steps a statement once; true when it gave a row. The caller reads the row before the next reset.
bool Step(sqlite3* db, sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Fail(db, sqlite3_sql(statement));
    return result == SQLITE_ROW;
}

}  // namespace

Plain_desk_commits::Plain_desk_commits(const testing::Installation& installation)
{
    db_ = Open_plain_database(installation.main_database, SQLITE_OPEN_READWRITE);
    // Waits up to five seconds for another connection's lock before a statement reports the
    // database as busy.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_stmt* attach = Statement("ATTACH DATABASE ?1 AS logs");
    Bind_text(attach, 1, installation.transactions_database);
    Step(db_, attach);
    sqlite3_finalize(attach);
    // The finalized pointer must leave the cache, or the destructor would finalize it a second
    // time.
    statements_.erase("ATTACH DATABASE ?1 AS logs");
}

Plain_desk_commits::~Plain_desk_commits()
{
    // Statements go before the connection: sqlite3_close refuses to close while prepared
    // statements remain.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Prepares the SQL on first use, then hands back the same statement, rewound and with its
// parameters cleared. A parameter left unbound is therefore NULL, not the value of the previous
// call.
sqlite3_stmt* Plain_desk_commits::Statement(const char* sql)
{
    // A reference into the map, so that preparing fills the cache entry itself; a new entry starts
    // as null.
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail(db_, sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return statement;
}

void Plain_desk_commits::Run(const char* sql) { Step(db_, Statement(sql)); }

// Keys are stored upper-cased and scrambled, so the key is converted likewise before the lookup. A
// missing setting gives a null string, which toInt() turns into 0.
QString Plain_desk_commits::Setting(const QString& key)
{
    sqlite3_stmt* row = Statement(R"(SELECT "Variable" FROM "setup table" WHERE "Identifier" = ?1)");
    Bind_text(row, 1, Scramble(key.toUpper()));
    return Step(db_, row) ? Unscramble(Column_text(row, 0)) : QString();
}

// The period's first two characters count months and its last two count days. With "0114" on 20
// March: 1 April plus 19 + 14 days is 4 May.
double Plain_desk_commits::Due_date(std::int32_t book_number, const QString& subscriber_id)
{
    sqlite3_stmt* subscriber = Statement(R"(SELECT "Loan Period" FROM "Subscriber table" WHERE "Subscriber ID" = ?1)");
    Bind_text(subscriber, 1, subscriber_id);
    const QString subscriber_period = Step(db_, subscriber) ? Column_text(subscriber, 0) : QString();
    sqlite3_stmt* book = Statement(R"(SELECT "Loan period" FROM "Books Table" WHERE "Book Number" = ?1)");
    sqlite3_bind_int(book, 1, book_number);
    const QString book_period = Step(db_, book) ? Column_text(book, 0) : QString();
    // Any rule other than 1, 2 or 3 leaves the period empty, which makes the book due today.
    const int rule = Setting(QStringLiteral("loan duration as to")).toInt();
    const QString period = rule == 1   ? Setting(QStringLiteral("fixed loan duration"))
                           : rule == 2 ? subscriber_period
                           : rule == 3 ? book_period
                                       : QString();
    const QDate today = vb::Date().date();
    // Months are added to the first of the month because QDate shortens a day the target month
    // lacks. From 31 January, one month gives 1 February plus 30 days, 3 March in a common year,
    // not 28 February.
    const QDate first_of_month = QDate(today.year(), today.month(), 1).addMonths(period.left(2).toInt());
    return QDate(1899, 12, 30).daysTo(first_of_month.addDays(today.day() - 1 + period.right(2).toInt()));
}

// Writes to the attached database inside the caller's transaction. A null extra_date leaves the
// sixth parameter unbound, so the column is stored as NULL.
void Plain_desk_commits::Add_main_log_row(int type, const QString& subscriber_id, std::int32_t book_number,
                                          double amount, const double* extra_date)
{
    sqlite3_stmt* row = Statement(R"(INSERT INTO logs."Main log" ("Date", "Subscriber id", "Type", "Book number",
                                     "Amount", "Extra date") VALUES (?1, ?2, ?3, ?4, ?5, ?6))");
    sqlite3_bind_double(row, 1, Now_serial());
    Bind_text(row, 2, subscriber_id);
    sqlite3_bind_int(row, 3, type);
    sqlite3_bind_int(row, 4, book_number);
    sqlite3_bind_double(row, 5, amount);
    if (extra_date)
        sqlite3_bind_double(row, 6, *extra_date);
    Step(db_, row);
}

bool Plain_desk_commits::Borrow(std::int32_t book_number, const QString& subscriber_id, std::int32_t fee,
                                Ending ending)
{
    // IMMEDIATE takes the write lock before the checks, so no other connection can alter what they
    // read before the rows are written.
    Run("BEGIN IMMEDIATE");
    // The borrowing limit: the subscriber, the loans and requests held, the rule.
    sqlite3_stmt* subscriber =
        Statement(R"(SELECT "Borrowing limit" FROM "Subscriber table" WHERE "Subscriber ID" = ?1)");
    Bind_text(subscriber, 1, subscriber_id);
    bool allowed = Step(db_, subscriber);
    const int own_limit = sqlite3_column_int(subscriber, 0);
    sqlite3_stmt* loans = Statement(R"(SELECT count(*) FROM "Books borrowed table" WHERE "Subscriber ID" = ?1)");
    Bind_text(loans, 1, subscriber_id);
    Step(db_, loans);
    const int loans_held = sqlite3_column_int(loans, 0);
    sqlite3_stmt* requests = Statement(R"(SELECT count(*) FROM "Books requested table" WHERE "Subscriber ID" = ?1)");
    Bind_text(requests, 1, subscriber_id);
    Step(db_, requests);
    const int requests_held = sqlite3_column_int(requests, 0);
    const int rule = Setting(QStringLiteral("borrowing limit as to")).toInt();
    const int fixed = rule == 1 || rule == 3 ? Setting(QStringLiteral("fixed borrowing limit")).toInt() : 0;
    // Rules 3 and 4 count held requests against the limit: under rule 4, an own limit of 5 with
    // one request leaves 4, so a fourth loan passes and a fifth is refused. An unknown rule gives
    // 0 and refuses every loan.
    const int limit = rule == 1 ? fixed : rule == 2 ? own_limit : rule == 3 ? fixed - requests_held
                      : rule == 4 ? own_limit - requests_held : 0;
    allowed = allowed && loans_held < limit;

    // The book: registered (else looked for among the deregistered) and loanable, not on loan, requested by
    // nobody else.
    sqlite3_stmt* book = Statement(R"(SELECT "Loanable" FROM "Books Table" WHERE "Book Number" = ?1)");
    sqlite3_bind_int(book, 1, book_number);
    if (allowed && !Step(db_, book)) {
        sqlite3_stmt* deregistered = Statement(R"(SELECT 1 FROM "Deregistered Books" WHERE "Book Number" = ?1)");
        sqlite3_bind_int(deregistered, 1, book_number);
        Step(db_, deregistered);
        allowed = false;
    }
    allowed = allowed && sqlite3_column_int(book, 0) != 0;
    sqlite3_stmt* on_loan = Statement(R"(SELECT 1 FROM "Books borrowed table" WHERE "Book number" = ?1)");
    sqlite3_bind_int(on_loan, 1, book_number);
    allowed = allowed && !Step(db_, on_loan);
    sqlite3_stmt* request = Statement(
        R"(SELECT rowid, "Subscriber ID", "expiry date" FROM "Books requested table" WHERE "Book number" = ?1)");
    sqlite3_bind_int(request, 1, book_number);
    // Stays false once a check has refused, so the comparison below reads the request's row only
    // when there is one.
    const bool requested = allowed && Step(db_, request);
    allowed = allowed
              && (!requested || Column_text(request, 1).trimmed().toUpper() == subscriber_id.trimmed().toUpper());
    if (!allowed) {
        Run("ROLLBACK");
        return false;
    }

    // The writes: a request of the borrower fulfilled, the loan row, its Main log row.
    if (requested) {
        // Row id and expiry date are taken while the statement stands on the request; the delete
        // then removes exactly that row.
        const sqlite3_int64 request_row = sqlite3_column_int64(request, 0);
        const double expiry = sqlite3_column_double(request, 2);
        Add_main_log_row(LOG_FULFIL_REQUEST, Column_text(request, 1), book_number, 0, &expiry);
        sqlite3_stmt* remove = Statement(R"(DELETE FROM "Books requested table" WHERE rowid = ?1)");
        sqlite3_bind_int64(remove, 1, request_row);
        Step(db_, remove);
    }
    sqlite3_stmt* add = Statement(R"(INSERT INTO "Books borrowed table" ("Subscriber ID", "Book number",
                                     "Date borrowed", "Date due") VALUES (?1, ?2, ?3, ?4))");
    Bind_text(add, 1, subscriber_id);
    sqlite3_bind_int(add, 2, book_number);
    sqlite3_bind_double(add, 3, Today_serial());
    // Due_date runs other statements only, so the values already bound to the insert stay in
    // place.
    sqlite3_bind_double(add, 4, Due_date(book_number, subscriber_id));
    Step(db_, add);
    sqlite3_stmt* added = Statement(
        R"(SELECT "Subscriber ID", "Book number", "Date due" FROM "Books borrowed table" WHERE rowid = ?1)");
    // Must be read before the log insert, which would replace the connection's last row id.
    sqlite3_bind_int64(added, 1, sqlite3_last_insert_rowid(db_));
    Step(db_, added);
    const double due = sqlite3_column_double(added, 2);
    // The log row repeats the loan as stored. The fee arrives in hundredths: 50 is logged as 0.5.
    Add_main_log_row(LOG_BORROW, Column_text(added, 0), sqlite3_column_int(added, 1), fee / 100.0, &due);
    End(ending);
    return true;
}

bool Plain_desk_commits::Return(std::int32_t book_number, const QString& subscriber_id, std::int32_t fine,
                                Ending ending)
{
    Run("BEGIN IMMEDIATE");
    sqlite3_stmt* book = Statement(R"(SELECT 1 FROM "Books Table" WHERE "Book Number" = ?1)");
    sqlite3_bind_int(book, 1, book_number);
    const bool registered = Step(db_, book);
    sqlite3_stmt* loan = Statement(
        R"(SELECT rowid, "Subscriber ID", "Date due" FROM "Books borrowed table" WHERE "Book number" = ?1)");
    sqlite3_bind_int(loan, 1, book_number);
    // The loan is looked up only for a registered book, and must belong to the given subscriber,
    // ignoring case and surrounding spaces.
    if (!registered || !Step(db_, loan)
        || Column_text(loan, 1).trimmed().toUpper() != subscriber_id.trimmed().toUpper()) {
        Run("ROLLBACK");
        return false;
    }
    const sqlite3_int64 loan_row = sqlite3_column_int64(loan, 0);
    const QString borrower = Column_text(loan, 1);
    const double due = sqlite3_column_double(loan, 2);
    // Logged from the values copied out of the loan row, which is then deleted by its row id in
    // the same transaction, so neither change can stand alone.
    Add_main_log_row(LOG_RETURN, borrower, book_number, fine / 100.0, &due);
    sqlite3_stmt* remove = Statement(R"(DELETE FROM "Books borrowed table" WHERE rowid = ?1)");
    sqlite3_bind_int64(remove, 1, loan_row);
    Step(db_, remove);
    End(ending);
    return true;
}

}  // namespace sheld::bench
