// Restore of a backup whose Main log holds 1 000 000 rows and whose books and subscriber logs hold 100 000 rows
// each: the new databases created beside their destinations, the logs copied and replayed, both moved into place,
// against a program that bulk-inserts the same final rows (the rebuilt main tables and the three logs) into empty
// tables with raw SQLite in one transaction.
// Usage: restore_bench [main log rows]
#include "Backup_file.h"
#include "Backup_source.h"
#include "Restore_steps.h"

#include "Bench_size.h"
#include "Bench_timing.h"
#include "Plain_sqlite.h"
#include "Test_installation.h"

#include "Database_building_routines.h"
#include "Log_types.h"
#include "Schema_names.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>
#include <optional>
#include <vector>

using namespace sheld;
using namespace sheld::bench;

namespace {

// Each size has a full value and a small one. Nine tenths of the books log registers books and the
// rest edits them, so 100 000 rows give books 1 to 90 000 and a second row for books 1 to 10 000.
const int BOOKS_LOG_ROWS = Sized(100000, 200);
const int SUBSCRIBER_LOG_ROWS = Sized(100000, 100);
// The register holds this many subscribers; the remaining rows of the subscriber log are edits of
// the first of them. It must not exceed SUBSCRIBER_LOG_ROWS, or loans would name subscribers the
// log never registered.
const int SUBSCRIBERS = Sized(90000, 90);

void Run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(db, sql);
}

// The temporary UTF-8 text lives until the call ends, which is enough because SQLite keeps its own
// copy of the statement. The caller finalises the result, and must do so before sqlite3_close,
// which refuses to close a connection with open statements.
sqlite3_stmt* Prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        Fail(db, "prepare");
    return statement;
}

// For statements that return no rows: a row counts as a failure here. The reset makes the
// statement ready for the next round but keeps its bindings, so a caller that varies a parameter
// has to bind it again.
void Step(sqlite3* db, sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        Fail(db, "step");
    sqlite3_reset(statement);
}

// Pads the number to five digits, so 42 becomes 00042ABC. A number above 99 999 would give a
// longer ID.
QString Id_of(int n)
{
    return QStringLiteral("%1ABC").arg(n, 5, 10, QLatin1Char('0'));
}

// The logs of a busy library, written straight into the installation's transactions database: books registered
// and some edited, subscribers registered and some edited, and loans, returns and requests in time order.
void Write_logs(const QString& transactions, int main_rows)
{
    sqlite3* db = Open_plain_database(transactions, SQLITE_OPEN_READWRITE);
    // One transaction for all three logs, so the set-up commits once and not once for each row.
    Run(db, "BEGIN");
    // The logs begin 400 days before today. Registrations fall within the first day, edits follow
    // within the next two, and circulation starts on day 3, so no loan is dated before its book or
    // subscriber exists.
    const double start = Today_serial() - 400;
    sqlite3_stmt* book = Prepare(db, "INSERT INTO \"Books Log\" (\"Date\", \"Type\", \"Book Number\", \"Date registered\", "
                                     "\"Book Title\", \"Book author\", \"Borrowing fee\", \"Loan period\", \"Loanable\") "
                                     "VALUES (?1, ?2, ?3, ?4, ?5, 'Author', 150, '0014', -1)");
    const int books = BOOKS_LOG_ROWS * 9 / 10;
    for (int i = 0; i < BOOKS_LOG_ROWS; ++i) {
        const bool edit = i >= books;
        // Edits start again from book 1: with 90 000 books, row 90 000 edits book 1 and row 99 999
        // edits book 10 000.
        const int number = edit ? i - books + 1 : i + 1;
        // The fraction of a day grows with the row, so the dates rise through the log:
        // registrations run from 0 to 0.9 days after the start, edits from 1.9 to 2.0.
        const double when = start + (edit ? 1 + double(i) / BOOKS_LOG_ROWS : double(i) / BOOKS_LOG_ROWS);
        sqlite3_bind_double(book, 1, when);
        sqlite3_bind_int(book, 2, edit ? LOG_EDIT_BOOK : LOG_NEW_BOOK);
        sqlite3_bind_int(book, 3, number);
        sqlite3_bind_double(book, 4, double(int(start)));
        // The title carries the row number, not the book number, so an edit really changes it:
        // book 1 goes from Title 0 to Title 90000.
        Bind_text(book, 5, QStringLiteral("Title %1").arg(i));
        Step(db, book);
    }
    sqlite3_finalize(book);
    sqlite3_stmt* subscriber = Prepare(db, "INSERT INTO \"Subscriber log\" (\"Date\", \"Type\", \"Subscriber ID\", "
                                           "\"Surname\", \"Registered on\", \"Expiry date\", \"Borrowing limit\") "
                                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 5)");
    for (int i = 0; i < SUBSCRIBER_LOG_ROWS; ++i) {
        const bool edit = i >= SUBSCRIBERS;
        const int n = edit ? i - SUBSCRIBERS + 1 : i + 1;
        // Edits fall 2.4 to 2.5 days after the start, after the last registration at 0.9.
        sqlite3_bind_double(subscriber, 1, start + (edit ? 1.5 : 0) + double(i) / SUBSCRIBER_LOG_ROWS);
        sqlite3_bind_int(subscriber, 2, edit ? LOG_EDIT_SUBSCRIBER : LOG_NEW_SUBSCRIBER);
        Bind_text(subscriber, 3, Id_of(n));
        Bind_text(subscriber, 4, QStringLiteral("Surname %1").arg(i));
        sqlite3_bind_double(subscriber, 5, double(int(start)));
        // 800 days after a start 400 days ago leaves every subscription with about 400 days still
        // to run.
        sqlite3_bind_double(subscriber, 6, double(int(start)) + 800);
        Step(db, subscriber);
    }
    sqlite3_finalize(subscriber);
    // Rounds of loans: each book borrowed and returned, the last round left on loan, with some requests.
    sqlite3_stmt* circulation = Prepare(db, "INSERT INTO \"Main log\" (\"Date\", \"Subscriber id\", \"Type\", "
                                            "\"Book number\", \"Amount\", \"Extra date\") VALUES (?1, ?2, ?3, ?4, 0, ?5)");
    int written = 0;
    double when = start + 3;
    // Writes one row and moves the clock on by 0.0003 days, about 26 seconds, so a million rows
    // cover 300 days and end before today. A caller's date argument is worked out before the clock
    // moves, which gives a return an extra date equal to its own date.
    const auto log = [&](int type, int number, int n, double extra) {
        sqlite3_bind_double(circulation, 1, when);
        Bind_text(circulation, 2, Id_of(n));
        sqlite3_bind_int(circulation, 3, type);
        sqlite3_bind_int(circulation, 4, number);
        sqlite3_bind_double(circulation, 5, extra);
        Step(db, circulation);
        when += 0.0003;
        ++written;
    };
    // Both loops test the count, so the log stops at exactly main_rows, even in the middle of a
    // round. A count of zero or less writes no circulation at all.
    for (int round = 0; written < main_rows; ++round)
        for (int number = 1; number <= books && written < main_rows; ++number) {
            // Shifts the borrower by one each round and wraps round to stay within 1 to
            // SUBSCRIBERS: book 1 goes to subscriber 2 in round 0 and to subscriber 3 in round 1.
            const int n = (number + round) % SUBSCRIBERS + 1;
            log(LOG_BORROW, number, n, when + 14);
            // Returns stop when 2 * books rows are left: with 1 000 000 rows and 90 000 books, at
            // row 820 000. From there loans stay open and every third book gets a request, so the
            // replay has rows to leave in both tables. A log of at most 2 * books rows has no
            // returns.
            if (written < main_rows - 2 * books) {
                log(LOG_RETURN, number, n, when);
            } else if (number % 3 == 0 && written < main_rows) {
                // The request comes from the subscriber after the borrower, wrapping from the last
                // to the first, so nobody requests the book they hold.
                log(LOG_REQUEST, number, n % SUBSCRIBERS + 1, when + 7);
            }
        }
    sqlite3_finalize(circulation);
    Run(db, "COMMIT");
    sqlite3_close(db);
}

// The rows of a table of a database file, every column as SQLite stores it.
struct Table_rows {
    // Insert_rows puts this name between double quotes as it stands, which main relies on to reach
    // a table of an attached database.
    QString table;
    int columns = 0;
    std::vector<std::vector<QVariant>> rows;
};

// Holds the whole table in memory, so that the timed inserts later read nothing from the restored
// files.
Table_rows Read_rows(const QString& file, const QString& table)
{
    sqlite3* db = Open_plain_database(file, SQLITE_OPEN_READONLY);
    sqlite3_stmt* select = Prepare(db, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    Table_rows result{table, sqlite3_column_count(select), {}};
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int c = 0; c < result.columns; ++c) {
            switch (sqlite3_column_type(select, c)) {
            case SQLITE_INTEGER: row.emplace_back(qint64(sqlite3_column_int64(select, c))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(select, c)); break;
            case SQLITE_TEXT:
                row.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, c))));
                break;
            default: row.emplace_back(); break;
            }
        }
        result.rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return result;
}

// Names no columns, so the target table must have the same columns in the same order as the one
// the rows were read from.
void Insert_rows(sqlite3* db, const Table_rows& table)
{
    // Builds the numbered parameters, "?1, ?2, ?3" for three columns. SQLite counts parameters
    // from 1 and the row's values count from 0, hence the c + 1 in the binds below.
    QString marks;
    for (int c = 1; c <= table.columns; ++c)
        marks += (c > 1 ? QStringLiteral(", ?") : QStringLiteral("?")) + QString::number(c);
    sqlite3_stmt* insert = Prepare(db, QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table.table, marks));
    for (const auto& row : table.rows) {
        for (int c = 0; c < table.columns; ++c) {
            const QVariant& value = row[std::size_t(c)];
            if (value.isNull())
                sqlite3_bind_null(insert, c + 1);
            else if (value.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(insert, c + 1, value.toLongLong());
            else if (value.typeId() == QMetaType::Double)
                sqlite3_bind_double(insert, c + 1, value.toDouble());
            else
                Bind_text(insert, c + 1, value.toString());
        }
        Step(db, insert);
    }
    sqlite3_finalize(insert);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // An argument that is not a number reads as 0 and gives an empty Main log.
    const int main_rows = argc > 1 ? std::atoi(argv[1]) : Sized(1000000, 2000);
    QTemporaryDir folder;
    // Set before the installation is created, so that whatever reads the variable from here on
    // finds the temporary folder.
    qputenv("SHELDARA_SYSTEM_DIR", folder.filePath("system").toUtf8());
    QDir().mkpath(folder.filePath("system"));
    QDir().mkpath(folder.filePath("old"));
    const testing::Installation files = testing::Create_installation(folder.filePath("old"));
    // The shared databases are closed before Write_logs opens the transactions file through its
    // own connection.
    testing::Close_installation();
    Write_logs(files.transactions_database, main_rows);

    const QString backup_path = folder.filePath("backup.mdb");
    dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database, true);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database, true);
    // The backup is made by the backup's own steps, outside the timing: the file is created, each
    // table copied, then the catalogue built, and the file closed before the restore opens it.
    backup::Create_backup_database(backup_path);
    for (const backup::Table_copy& copy : backup::Table_copies())
        backup::Copy_table(copy, backup_path);
    backup::Build_catalogue();
    backup::Close_backup_database();
    dbMain.Close();
    dbTransactions.Close();

    const restore::Restore_paths paths{backup_path, folder.filePath("new transactions.mdb"), folder.filePath("new main.mdb")};
    // Both callbacks do nothing, so the measured time holds no display work.
    const restore::Restore_display quiet{[](const QString&) {}, [](int) {}};
    // As the window runs it: the new databases built whole beside their destinations, then moved into place.
    std::optional<ui::Verdict> stop;
    // A verdict from the build means that it stopped, and then nothing is moved into place. The
    // restore's files are closed either way, and before the move.
    const double layer = Elapsed_milliseconds([&] {
        restore::Open_backup_file(paths.source);
        const restore::Building_files building = restore::New_building_files(paths, files.working_database);
        stop = restore::Build_new_databases(paths, building, quiet);
        restore::Close_restore_files();
        if (!stop)
            restore::Move_new_databases_into_place(paths, building, files.working_database);
    });
    if (stop) {
        std::fprintf(stderr, "the restore stopped: %s\n", qPrintable(stop->prompt));
        return 1;
    }

    // The plain side: the same final rows into empty tables of new files, in one transaction.
    const QStringList main_tables = {schema::books::TABLE, schema::deregistered_books::TABLE, schema::subscribers::TABLE,
                                     schema::terminated_subscriptions::TABLE, schema::books_borrowed::TABLE,
                                     schema::books_requested::TABLE, schema::setup::TABLE};
    const QStringList logs = {schema::books_log::TABLE, schema::subscriber_log::TABLE, schema::main_log::TABLE,
                              schema::users_log::TABLE};
    // Read from the restored files and not from the old installation, so the plain side inserts
    // exactly the rows the restore produced.
    std::vector<Table_rows> main_rows_read;
    std::vector<Table_rows> log_rows_read;
    std::size_t final_rows = 0;
    for (const QString& table : main_tables) {
        main_rows_read.push_back(Read_rows(paths.main, table));
        final_rows += main_rows_read.back().rows.size();
    }
    for (const QString& table : logs) {
        log_rows_read.push_back(Read_rows(paths.transactions, table));
        final_rows += log_rows_read.back().rows.size();
    }
    const QString plain_main = folder.filePath("plain main.mdb");
    const QString plain_transactions = folder.filePath("plain transactions.mdb");
    Create_main_database(plain_main);
    Create_transactions_database(plain_transactions);
    // Creating the databases leaves them open in the shared variables; they are closed before the
    // raw connection writes to the files. This creation is not timed, whereas the restore's time
    // includes building its new databases.
    dbMain.Close();
    dbTransactions.Close();
    const double plain = Elapsed_milliseconds([&] {
        sqlite3* db = Open_plain_database(plain_main, SQLITE_OPEN_READWRITE);
        // Attaching the second file lets one connection, and so one transaction, fill both. The
        // path is bound as a parameter and needs no quoting.
        const QByteArray attach = "ATTACH DATABASE ?1 AS logs";
        sqlite3_stmt* attaching = Prepare(db, QString::fromUtf8(attach));
        Bind_text(attaching, 1, plain_transactions);
        Step(db, attaching);
        sqlite3_finalize(attaching);
        Run(db, "BEGIN");
        for (const Table_rows& table : main_rows_read)
            Insert_rows(db, table);
        for (Table_rows table : log_rows_read) {
            // Insert_rows adds the outer quotes, so a table named Main log comes out as
            // "logs"."Main log", the table in the attached file. The loop works on a copy because
            // the name is changed.
            table.table = QStringLiteral("logs\".\"") + table.table;
            Insert_rows(db, table);
        }
        Run(db, "COMMIT");
        // The commit and the close are inside the timing, so the plain side also pays for getting
        // its rows into the files.
        sqlite3_close(db);
    });
    std::printf("main log rows: %d, final rows: %zu\n", main_rows, final_rows);
    std::printf("restore: %.0f ms, raw SQLite inserts of the final rows: %.0f ms\n", layer, plain);
    Print_ratio(layer, plain, "3");
    return 0;
}
