/*
 * Fills the log straight through SQLite, with the installation closed first so that the layer is
 * not using the file. Any step that does not succeed ends the benchmark through Fail.
 */
#include "Main_log_rows.h"

#include "Plain_sqlite.h"

#include "Log_types.h"

#include <sqlite3.h>

namespace sheld::bench {

void Fill_main_log(const testing::Installation& files, int rows)
{
    testing::Close_installation();
    sqlite3* db = Open_plain_database(files.transactions_database, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* insert = nullptr;
    // n counts from 1 to ?1, and its first row is unconditional, so one row is written even for a
    // count of 0. Dividing by 1440.0 turns minutes into days: row 720 falls at noon today.
    const char* sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
        "INSERT INTO \"Main log\" (\"Date\", \"Subscriber id\", \"Type\", \"Book number\", \"Amount\", \"Extra date\") "
        "SELECT ?2 + i / 1440.0, printf('S%07d', i % ?3), ?4, i, 1.5, ?2 + 14 FROM n";
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) != SQLITE_OK)
        Fail(db, "prepare the Main log rows");
    if (sqlite3_bind_int(insert, 1, rows) != SQLITE_OK || sqlite3_bind_double(insert, 2, Today_serial()) != SQLITE_OK ||
        sqlite3_bind_int(insert, 3, MAIN_LOG_SUBSCRIBERS) != SQLITE_OK ||
        sqlite3_bind_int(insert, 4, LOG_BORROW) != SQLITE_OK)
        Fail(db, "bind the Main log rows");
    // The one statement inserts every row, so a single step must finish it.
    if (sqlite3_step(insert) != SQLITE_DONE)
        Fail(db, "write the Main log rows");
    if (sqlite3_finalize(insert) != SQLITE_OK)
        Fail(db, "finish the Main log rows");
    if (sqlite3_close(db) != SQLITE_OK)
        Fail(db, "close the transactions database");
}

} // namespace sheld::bench
