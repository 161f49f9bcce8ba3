// The public Recordset and Field handles: thin forwards to the recordset behind them.
#include "platform/dao/error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/recordset_impl.h"

#include <QtEndian>

namespace dao {

namespace {

// Eight bytes, high byte first, the order SetBookmark reads back: row id 258 ends in the bytes 1
// and 2.
QByteArray ToBookmark(qint64 rowid) {
    QByteArray bookmark(sizeof(qint64), Qt::Uninitialized);
    qToBigEndian(rowid, bookmark.data());
    return bookmark;
}

}  // namespace

Field::Field() = default;
Field::Field(std::shared_ptr<FieldData> data) : data_(std::move(data)) {}
// Shares ownership of the recordset and keeps no value, so one Field held across moves reads
// whichever row is current at each call.
Field::Field(std::shared_ptr<RecordsetImpl> rs, int column) : rs_(std::move(rs)), column_(column) {}
// A field's own definition comes first; otherwise the recordset's list is asked at each call. One
// of the two must be set.
const std::shared_ptr<FieldData>& Field::Data() const { return data_ ? data_ : rs_->fields.at(column_); }
QString Field::Name() const { return Data()->name; }
int Field::Type() const { return Data()->type; }
int Field::Size() const { return Data()->size; }
bool Field::Required() const { return Data()->required; }
void Field::SetRequired(bool required) { Data()->required = required; }
int Field::Attributes() const { return Data()->attributes; }
void Field::SetAttributes(int attributes) { Data()->attributes = attributes; }
QVariant Field::Value() const {
    // Only a field taken from a recordset has a row to read; a bare definition raises here.
    if (!rs_) Raise(catalogue::NotSupported);
    return rs_->Value(column_);
}
void Field::SetValue(const QVariant& value) {
    if (!rs_) Raise(catalogue::NotSupported);
    rs_->SetValue(column_, value);
}
bool Field::IsNull() const { return Value().isNull(); }

Recordset::Recordset() = default;
// The gate for nearly every call: a handle with no recordset, a closed recordset and a closed
// database all raise ObjectInvalid. Code that goes on to use impl_ directly relies on this having
// run first.
RecordsetImpl& Recordset::Impl() const {
    if (!impl_) Raise(catalogue::ObjectInvalid);
    impl_->CheckOpen();
    return *impl_;
}
QString Recordset::Name() const { return Impl().name; }
int Recordset::Type() const { return Impl().Type(); }
void Recordset::SetIndex(const QString& name) { Impl().SetIndex(name); }
QString Recordset::Index() const { return Impl().Index(); }
void Recordset::Seek(const QString& comparison, const QVariantList& key) {
    // The span views the caller's list without copying it, so it is good for this call only.
    Impl().Seek(comparison, {key.constData(), std::size_t(key.size())});
}
void Recordset::Seek(const QString& comparison, const QVariant& key) { Impl().Seek(comparison, {&key, 1}); }
bool Recordset::NoMatch() const { return Impl().noMatch; }
void Recordset::MoveFirst() { Impl().MoveFirst(); }
void Recordset::MoveLast() { Impl().MoveLast(); }
void Recordset::MoveNext() { Impl().MoveNext(); }
void Recordset::MovePrevious() { Impl().MovePrevious(); }
void Recordset::Move(int rows) { Impl().Move(rows); }
bool Recordset::Bof() const { return Impl().bof; }
bool Recordset::Eof() const { return Impl().eof; }
long Recordset::RecordCount() const { return Impl().RecordCount(); }
bool Recordset::HasAtLeast(long rows) const { return Impl().HasAtLeast(rows); }
qsizetype Recordset::RowsHeld() const { return Impl().RowsHeld(); }
QByteArray Recordset::Bookmark() const {
    // Delete leaves the old row id in `current`; without this check a bookmark to the deleted row
    // would be handed out.
    Impl().RequireRow();
    return ToBookmark(impl_->current.rowid);
}
void Recordset::SetBookmark(const QByteArray& bookmark) {
    // Checked before the bytes are read, since the conversion takes eight whatever the array
    // holds; an empty bookmark stops here.
    if (bookmark.size() != sizeof(qint64)) Raise(catalogue::InvalidBookmark);
    Impl().GoToRowid(qFromBigEndian<qint64>(bookmark.constData()));
}
QByteArray Recordset::LastModified() const {
    // Set by Update, after an insert or an edit alike, and untouched by moves, so it need not be
    // the current row.
    if (!Impl().lastModified) ThrowNoCurrentRecord();
    return ToBookmark(*impl_->lastModified);
}
void Recordset::AddNew() { Impl().AddNew(); }
void Recordset::Edit() { Impl().Edit(); }
void Recordset::Update() { Impl().Update(); }
void Recordset::CancelUpdate() { Impl().CancelUpdate(); }
void Recordset::Delete() { Impl().Delete(); }
// Impl() has to stay on the left: it checks impl_ before the right side dereferences it.
bool Recordset::Updatable() const { return Impl().writer && impl_->updatable; }
Field Recordset::Fields(const QString& name) const {
    const int column = Impl().FieldIndex(name);
    return Field(impl_, column);
}
Field Recordset::Fields(int i) const {
    if (i < 0 || i >= Impl().fields.size()) Raise(catalogue::ItemNotFound);
    return Field(impl_, i);
}
int Recordset::FieldCount() const { return int(Impl().fields.size()); }
void Recordset::Close() {
    // The flag lives in the shared recordset, so copies of this handle and the values of its
    // fields are closed too. Closing twice does nothing more.
    if (impl_) impl_->open = false;
}
// Answers false where Impl() would raise.
bool Recordset::IsOpen() const { return impl_ && impl_->open && impl_->database->open; }

}  // namespace dao
