#pragma once

#include <QString>

struct sqlite3;

// Statements that users type (report writer, SQL console) may only read.
namespace dao::jet {

// Throws dao::Error unless the text is exactly one statement that SQLite itself finds read-only and that needs
// no ATTACH, DETACH, PRAGMA, write or extension loading. It prepares the statement without running it, and
// turns extension loading off on the connection. Run the translated SELECT (Translation::Kind::Select) only:
// the other kinds leave their sql empty, which is refused here.
void CheckUserStatement(sqlite3* db, const QString& sqliteSql);

// Throws OnlyReading for an action statement (INSERT, UPDATE, DELETE, or a table definition), whatever its form,
// before the translator reads it: a form it does not read (UPDATE t1, t2 SET ..., DELETE t.*, u.* FROM ...) is
// refused as the write it is, never with a syntax error that suggests it could be mended.
void RefuseActionStatement(const QString& jetSql);

}  // namespace dao::jet
