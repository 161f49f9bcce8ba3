#pragma once

#include "platform/dao/jet_sql.h"

#include <QString>
#include <QVariantMap>

struct sqlite3;

// An in-memory database holding a few rows of the library's tables, with the Jet functions and the engine's
// text collation (case-insensitive, accent-sensitive) registered.
class JetTestDatabase {
public:
    JetTestDatabase();
    ~JetTestDatabase();
    JetTestDatabase(const JetTestDatabase&) = delete;
    JetTestDatabase& operator=(const JetTestDatabase&) = delete;

    sqlite3* Handle() const { return db_; }

    // "main"."Books table" for a table of the database, whatever the case written; empty for others.
    QString Qualify(const QString& table) const;
    dao::jet::Translation Translate(const QString& jetSql) const;

    // Runs SQLite text, binding each placeholder by its name in values; the rows as "a|b;c|d", Null as empty.
    // Throws std::runtime_error with SQLite's message on failure.
    QString Rows(const QString& sql, const QStringList& placeholderNames = {}, const QVariantMap& values = {}) const;
    // Translates a Jet SELECT and runs it.
    QString Query(const QString& jetSql, const QVariantMap& values = {}) const;
    void Execute(const QString& sql) const;
    int RowCount(const QString& table) const;

private:
    sqlite3* db_ = nullptr;
};
