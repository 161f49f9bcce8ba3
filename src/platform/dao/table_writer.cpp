/*
 * Builds and runs the SQL that inserts, updates, deletes and reads single rows by rowid. Column
 * names, storage values and dirty flags are matched by index, so the lists passed in must cover
 * every column. Values are bound as parameters, while the table name enters the text as given and
 * must arrive already quoted where it needs quoting.
 */
#include "platform/dao/table_writer.h"

#include "platform/dao/error.h"
#include "platform/dao/sql_identifier.h"

namespace dao {

void ThrowRecordDeleted() { Raise(catalogue::RecordDeleted); }

TableWriter::TableWriter(WorkspaceImpl* workspace, QByteArray qualifiedTable, QStringList columns)
    : workspace_(workspace), table_(std::move(qualifiedTable)), columns_(std::move(columns)) {
    // ReadRow takes the rowid from column 0, so it must stay first.
    selectList_ = "rowid";
    for (const QString& column : columns_) selectList_ += ", " + QuoteIdentifier(column);
}

qint64 TableWriter::Insert(const QVariantList& storage, const QList<bool>& dirty) {
    QByteArray names, places;
    QVariantList values;
    for (int i = 0; i < columns_.size(); ++i) {
        if (!dirty[i]) continue;
        names += (names.isEmpty() ? "" : ", ") + QuoteIdentifier(columns_[i]);
        places += (places.isEmpty() ? "?" : ", ?");
        values << storage[i];
    }
    // SQLite accepts no empty column list, hence DEFAULT VALUES when nothing is dirty; a column
    // left out takes its default.
    Statement insert = workspace_->Prepare(values.isEmpty() ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                                                            : "INSERT INTO " + table_ + " (" + names + ") VALUES (" + places + ")");
    insert.BindAll(values);
    insert.Run();
    return sqlite3_last_insert_rowid(workspace_->db);
}

void TableWriter::Update(qint64 rowid, const QVariantList& storage, const QList<bool>& dirty) {
    QByteArray assignments;
    QVariantList values;
    for (int i = 0; i < columns_.size(); ++i) {
        if (!dirty[i]) continue;
        assignments += (assignments.isEmpty() ? "" : ", ") + QuoteIdentifier(columns_[i]) + " = ?";
        values << storage[i];
    }
    // Without a dirty column there is no SET list, and a deleted row goes unnoticed here.
    if (values.isEmpty()) return;
    Statement update = workspace_->Prepare("UPDATE " + table_ + " SET " + assignments + " WHERE rowid = ?");
    update.BindAll(values);
    // The rowid's placeholder follows the values': with two dirty columns they take 1 and 2, the
    // rowid 3.
    update.Bind(int(values.size()) + 1, rowid);
    update.Run();
    // SQLite counts a matched row even if its values stay the same, so 0 means no row has this
    // rowid.
    if (sqlite3_changes(workspace_->db) == 0) ThrowRecordDeleted();
}

void TableWriter::Delete(qint64 rowid) {
    Statement remove = workspace_->Prepare("DELETE FROM " + table_ + " WHERE rowid = ?");
    remove.Bind(1, rowid);
    remove.Run();
    if (sqlite3_changes(workspace_->db) == 0) ThrowRecordDeleted();
}

std::optional<RowData> TableWriter::Read(qint64 rowid, const QList<std::shared_ptr<FieldData>>& fields) {
    Statement select = workspace_->Prepare("SELECT " + selectList_ + " FROM " + table_ + " WHERE rowid = ?");
    select.Bind(1, rowid);
    if (!select.Step()) return std::nullopt;
    return ReadRow(select.get(), fields);
}

RowData ReadRow(sqlite3_stmt* statement, const QList<std::shared_ptr<FieldData>>& fields, int moreValues) {
    RowData row;
    row.rowid = sqlite3_column_int64(statement, 0);
    row.values.reserve(fields.size() + moreValues);
    for (int i = 0; i < fields.size(); ++i) row.values << ReadValue(statement, i + 1, fields[i]->type);
    return row;
}

}  // namespace dao
