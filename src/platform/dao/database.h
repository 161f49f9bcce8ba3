#pragma once
// Database: a cheap copyable handle on one open database file of a workspace.
#include "platform/dao/querydef.h"
#include "platform/dao/recordset.h"
#include "platform/dao/schema.h"
#include <QStringList>

namespace dao {

class Database {
public:
    Database();
    QString Name() const;   // the path as opened
    void Close();
    bool IsOpen() const;

    // A table name opens a table-type recordset (dbOpenTable) or a dynaset; a query name or a SELECT
    // statement opens a dynaset.
    Recordset OpenRecordset(const QString& tableQueryOrSql, RecordsetType type = dbOpenTable);
    void Execute(const QString& jetSql);
    // A statement typed by a user: one SELECT that only reads (OnlyReading otherwise, TableNotFound for a missing table),
    // opened as a read-only dynaset (Edit, AddNew and Delete are ReadOnly).
    Recordset OpenUserStatement(const QString& jetSql);

    TableDefCollection TableDefs();
    TableDef CreateTableDef(const QString& name);

    QueryDef CreateQueryDef(const QString& name, const QString& sql = {});   // stored at once
    QueryDef QueryDefs(const QString& name);   // ItemNotFound when missing
    QStringList QueryDefNames();
    void DeleteQueryDef(const QString& name);

    explicit Database(std::shared_ptr<DatabaseImpl> impl) : impl_(std::move(impl)) {}
    const std::shared_ptr<DatabaseImpl>& Impl() const { return impl_; }

private:
    std::shared_ptr<DatabaseImpl> impl_;
};

}  // namespace dao
