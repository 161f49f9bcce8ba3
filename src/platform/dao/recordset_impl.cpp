#include "platform/dao/recordset_impl.h"

#include <cstring>

#include "platform/dao/error.h"

namespace dao {

void ThrowNoCurrentRecord() { Raise(catalogue::NoCurrentRecord); }
void ThrowNotSupported() { Raise(catalogue::NotSupported); }

void RecordsetImpl::SetIndex(const QString&) { ThrowNotSupported(); }
void RecordsetImpl::Seek(const QString&, std::span<const QVariant>) { ThrowNotSupported(); }

void RecordsetImpl::CheckOpen() const {
    if (!open || !database->open) Raise(catalogue::ObjectInvalid);
}

void RecordsetImpl::CheckUpdatable() const {
    if (!writer || !updatable) Raise(catalogue::ReadOnly);
}

void RecordsetImpl::RequireRow() const {
    CheckOpen();
    if (deleted) ThrowRecordDeleted();
    if (!hasRow) ThrowNoCurrentRecord();
}

namespace {

// The same spelling, compared as the code units they are.
bool SameSpelling(const QString& a, const QString& b) {
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0;
}

}  // namespace

int RecordsetImpl::FieldIndex(const QString& fieldName) const {
    // Programs mostly spell a name as the table does, and read a row's fields in the same order at every row: an
    // exact match, told by its length at once, is looked for from the field found last on, before the comparison
    // without regard to case.
    const int count = int(fields.size());
    for (int step = 0; step < count; ++step) {
        const int i = (lastFieldFound_ + step) % count;
        if (SameSpelling(fields[i]->name, fieldName)) {
            lastFieldFound_ = i;
            return i;
        }
    }
    for (int i = 0; i < fields.size(); ++i)
        if (SameName(fields[i]->name, fieldName)) return i;
    Raise(catalogue::ItemNotFound);
}

QVariant RecordsetImpl::Value(int column) {
    if (editMode != EditMode::None) {
        CheckOpen();
        if (dirty[column] || editMode == EditMode::AddNew) return FromStorage(*fields[column], buffer[column]);
    } else {
        RequireRow();
    }
    // Read without a detach: the row's values are shared with the cursor's window, and a copy of them all for one
    // field was most of the cost of reading it.
    const int place = PlaceOf(column);
    return current.values.at(place);
}

void RecordsetImpl::SetValue(int column, const QVariant& value) {
    CheckOpen();
    if (editMode == EditMode::None)
        Raise(catalogue::UpdateWithoutAddNew);
    if (fields[column]->attributes & dbAutoIncrField)
        Raise(catalogue::FieldNotUpdatable);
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
        Raise(catalogue::UpdateWithoutAddNew);
    for (int i = 0; i < fields.size(); ++i) {
        const bool checked = editMode == EditMode::AddNew || dirty[i];
        if (checked && fields[i]->required && buffer[i].isNull() && !(fields[i]->attributes & dbAutoIncrField))
            Raise(catalogue::RequiredValue, fields[i]->name);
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
        Raise(catalogue::UpdateWithoutAddNew);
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
