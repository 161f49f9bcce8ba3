#pragma once
// Writes rows of one table by row id, for table-type recordsets and for dynasets over one table.
#include "platform/dao/connection.h"
#include "platform/dao/field_types.h"

#include <optional>

namespace dao {

struct RowData {
    qint64 rowid = 0;
    QVariantList values;
};

class TableWriter {
public:
    // `columns` are the table's column names in the recordset's field order.
    TableWriter(WorkspaceImpl* workspace, QByteArray qualifiedTable, QStringList columns);
    qint64 Insert(const QVariantList& storage, const QList<bool>& dirty);
    void Update(qint64 rowid, const QVariantList& storage, const QList<bool>& dirty);
    void Delete(qint64 rowid);
    std::optional<RowData> Read(qint64 rowid, const QList<std::shared_ptr<FieldData>>& fields);
    const QByteArray& SelectList() const { return selectList_; }   // rowid, then the columns

private:
    WorkspaceImpl* workspace_;
    QByteArray table_;
    QStringList columns_;
    QByteArray selectList_;
};

// Reads the current result row of `statement` (row id in column 0, fields after it) as the given fields, with
// room for `moreValues` the caller appends.
RowData ReadRow(sqlite3_stmt* statement, const QList<std::shared_ptr<FieldData>>& fields, int moreValues = 0);
[[noreturn]] void ThrowRecordDeleted();

}  // namespace dao
