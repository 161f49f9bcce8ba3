#include "platform/dao/recordset_impl.h"

#include "platform/dao/error.h"
#include "platform/dao/sqlite_errors.h"

namespace dao {

void ThrowNoCurrentRecord() { throw Error(errNoCurrentRecord, QStringLiteral("No current record.")); }
void ThrowNotSupported() {
    throw Error(errNotSupported, QStringLiteral("Operation is not supported for this type of object."));
}

void RecordsetImpl::SetIndex(const QString&) { ThrowNotSupported(); }
void RecordsetImpl::Seek(const QString&, const QVariantList&) { ThrowNotSupported(); }

void RecordsetImpl::CheckOpen() const {
    if (!open || !database->open) throw Error(errObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

void RecordsetImpl::CheckUpdatable() const {
    if (!writer || !updatable) throw Error(errReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

void RecordsetImpl::RequireRow() const {
    CheckOpen();
    if (deleted) ThrowRecordDeleted();
    if (!hasRow) ThrowNoCurrentRecord();
}

int RecordsetImpl::FieldIndex(const QString& fieldName) const {
    for (int i = 0; i < fields.size(); ++i)
        if (SameName(fields[i]->name, fieldName)) return i;
    throw Error(errItemNotFound, QStringLiteral("Item not found in this collection."));
}

QVariant RecordsetImpl::Value(int column) const {
    CheckOpen();
    if (editMode != EditMode::None) {
        if (dirty[column] || editMode == EditMode::AddNew) return FromStorage(*fields[column], buffer[column]);
        return current.values[column];
    }
    RequireRow();
    return current.values[column];
}

void RecordsetImpl::SetValue(int column, const QVariant& value) {
    CheckOpen();
    if (editMode == EditMode::None)
        throw Error(errUpdateWithoutAddNew, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    if (fields[column]->attributes & dbAutoIncrField)
        throw Error(3164, QStringLiteral("Field cannot be updated."));
    buffer[column] = ToStorage(*fields[column], value, true);
    dirty[column] = true;
}

void RecordsetImpl::AddNew() {
    CheckOpen();
    CheckUpdatable();
    editMode = EditMode::AddNew;
    buffer = QVariantList(fields.size());
    dirty = QList<bool>(fields.size(), false);
}

void RecordsetImpl::Edit() {
    RequireRow();
    CheckUpdatable();
    editMode = EditMode::Edit;
    buffer = QVariantList(fields.size());
    dirty = QList<bool>(fields.size(), false);
}

void RecordsetImpl::Update() {
    CheckOpen();
    if (editMode == EditMode::None)
        throw Error(errUpdateWithoutAddNew, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    for (int i = 0; i < fields.size(); ++i) {
        const bool checked = editMode == EditMode::AddNew || dirty[i];
        if (checked && fields[i]->required && buffer[i].isNull() && !(fields[i]->attributes & dbAutoIncrField))
            throw Error(errRequiredNull, RequiredText(fields[i]->name));
    }
    if (editMode == EditMode::AddNew) {
        const qint64 rowid = writer->Insert(buffer, dirty);
        editMode = EditMode::None;
        lastModified = rowid;
        if (auto row = writer->Read(rowid, fields)) RowInserted(*row);
    } else {
        writer->Update(current.rowid, buffer, dirty);
        editMode = EditMode::None;
        lastModified = current.rowid;
        if (auto row = writer->Read(current.rowid, fields)) RowChanged(*row);
    }
}

void RecordsetImpl::CancelUpdate() {
    CheckOpen();
    if (editMode == EditMode::None)
        throw Error(errUpdateWithoutAddNew, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    editMode = EditMode::None;
}

void RecordsetImpl::Delete() {
    RequireRow();
    CheckUpdatable();
    writer->Delete(current.rowid);
    editMode = EditMode::None;
    hasRow = false;
    deleted = true;
    RowDeleted();
}

void RecordsetImpl::SetPosition(const RowData& row) {
    LeaveRow();
    current = row;
    hasRow = true;
    bof = eof = false;
}

void RecordsetImpl::SetEnd(bool atEof) {
    LeaveRow();
    hasRow = false;
    eof = atEof;
    bof = !atEof;
}

}  // namespace dao
