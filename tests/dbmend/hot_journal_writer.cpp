// A writer that dies in the middle of a transaction: hot_journal_writer FILE opens the database, writes far more
// than its page cache holds (so pages reach the file before the commit) and kills itself, leaving the file with a
// hot journal, as a program that crashed while writing would.
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    sqlite3* db = nullptr;
    if (argc != 2 || sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 2;
    const char* work = "PRAGMA cache_size = 4; BEGIN; CREATE TABLE [half written] (filler BLOB);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO [half written] SELECT randomblob(1000) FROM n;";
    if (sqlite3_exec(db, work, nullptr, nullptr, nullptr) != SQLITE_OK)
        return 3;
    std::puts("written");
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
    return 4;
}
