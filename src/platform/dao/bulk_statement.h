#pragma once
// Row-heavy work inside one transaction (a replay of a million log rows), written in SQLite's own dialect where a
// recordset's cost per row would dominate: a statement prepared once and run again and again with new values.
// Tables are named through SqlTableName, each in the file it belongs to; values are always bound, never spliced.
#include "platform/dao/database.h"

#include <QVariant>

struct sqlite3_stmt;

namespace dao {

// The table of `database` as a statement names it: the file's schema and the table's exact spelling, quoted.
// TableNotFound when the file has no such table.
QString SqlTableName(const Database& database, const QString& table);

// A column name quoted for a statement.
QString SqlColumnName(const QString& column);

class BulkStatement {
public:
    // Prepared on the connection of the workspace that holds `database`; a bad statement raises the engine's error.
    BulkStatement(const Database& database, const QString& sql);
    ~BulkStatement();
    BulkStatement(const BulkStatement&) = delete;
    BulkStatement& operator=(const BulkStatement&) = delete;

    // Binds a stored value (Null, a whole number, a double or a text) to ?position, for the next run.
    void Bind(int position, const QVariant& value);
    // Binds the value of a column of another statement's current row, as stored, without a copy through QVariant.
    void BindColumn(int position, const BulkStatement& row, int column);
    // Steps a query to its next row; false at the end, when the statement is ready to run again.
    bool Next();
    // A column of the current row as stored: Null, a whole number, a double or a text.
    QVariant Column(int column) const;
    // Runs an action statement to its end; the number of rows it changed.
    int Run();

private:
    std::shared_ptr<DatabaseImpl> database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace dao
