// What the benchmarks' plain side, a program using SQLite directly, needs to read an installation's files.
#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace sheld::bench {

// Prints what failed with SQLite's message and ends the benchmark.
[[noreturn]] void Fail(sqlite3* db, const char* what);

// Opens file with the SQLite open flags, the system's text collation registered (the files' text columns are
// declared with it, so any reader must know it); ends the benchmark when it cannot.
sqlite3* Open_plain_database(const QString& file, int flags);

void Bind_text(sqlite3_stmt* statement, int index, const QString& text);

// The statement prepared on db; ends the benchmark when it cannot be.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql);

// Steps a prepared look-up once and resets it for its next use: whether it found a row.
bool Finds_row(sqlite3_stmt* lookup);

// Today as the files store dates: days since 30 December 1899.
double Today_serial();

} // namespace sheld::bench
