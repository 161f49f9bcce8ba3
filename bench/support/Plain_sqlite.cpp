/*
 * Thin helpers over the SQLite C interface. Opening and preparing either succeed or end the
 * process with status 1, so callers need not test the handles, but they must finalize and close
 * them.
 */
#include "Plain_sqlite.h"

#include "platform/dao/text_collation.h"
#include "platform/vb/date_functions.h"

#include <QDate>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace sheld::bench {

void Fail(sqlite3* db, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
}

sqlite3* Open_plain_database(const QString& file, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(file), sqlite3_errmsg(db));
        std::exit(1);
    }
    dao::RegisterTextCollation(db);
    return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail(db, sql);
    return statement;
}

bool Finds_row(sqlite3_stmt* lookup)
{
    // Anything but a row, an error included, counts as not found.
    const bool found = sqlite3_step(lookup) == SQLITE_ROW;
    sqlite3_reset(lookup);
    return found;
}

void Bind_text(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone on
    // return.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// 1 January 1900 would give 2.
double Today_serial() { return QDate(1899, 12, 30).daysTo(vb::Date().date()); }

} // namespace sheld::bench
