// The public Recordset and Field handles: thin forwards to the recordset behind them.
#include "platform/dao/error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/recordset_impl.h"

#include <QtEndian>

namespace dao {

namespace {

QByteArray ToBookmark(qint64 rowid) {
    QByteArray bookmark(sizeof(qint64), Qt::Uninitialized);
    qToBigEndian(rowid, bookmark.data());
    return bookmark;
}

}  // namespace

Field::Field() = default;
Field::Field(std::shared_ptr<FieldData> data, std::shared_ptr<RecordsetImpl> rs, int column)
    : data_(std::move(data)), rs_(std::move(rs)), column_(column) {}
QString Field::Name() const { return data_->name; }
int Field::Type() const { return data_->type; }
int Field::Size() const { return data_->size; }
bool Field::Required() const { return data_->required; }
void Field::SetRequired(bool required) { data_->required = required; }
int Field::Attributes() const { return data_->attributes; }
void Field::SetAttributes(int attributes) { data_->attributes = attributes; }
QVariant Field::Value() const {
    if (!rs_) Raise(catalogue::NotSupported);
    return rs_->Value(column_);
}
void Field::SetValue(const QVariant& value) {
    if (!rs_) Raise(catalogue::NotSupported);
    rs_->SetValue(column_, value);
}
bool Field::IsNull() const { return Value().isNull(); }

Recordset::Recordset() = default;
RecordsetImpl& Recordset::Impl() const {
    if (!impl_) Raise(catalogue::ObjectInvalid);
    impl_->CheckOpen();
    return *impl_;
}
QString Recordset::Name() const { return Impl().name; }
int Recordset::Type() const { return Impl().Type(); }
void Recordset::SetIndex(const QString& name) { Impl().SetIndex(name); }
QString Recordset::Index() const { return Impl().Index(); }
void Recordset::Seek(const QString& comparison, const QVariantList& key) { Impl().Seek(comparison, key); }
bool Recordset::NoMatch() const { return Impl().noMatch; }
void Recordset::MoveFirst() { Impl().MoveFirst(); }
void Recordset::MoveLast() { Impl().MoveLast(); }
void Recordset::MoveNext() { Impl().MoveNext(); }
void Recordset::MovePrevious() { Impl().MovePrevious(); }
void Recordset::Move(int rows) { Impl().Move(rows); }
bool Recordset::Bof() const { return Impl().bof; }
bool Recordset::Eof() const { return Impl().eof; }
long Recordset::RecordCount() const { return Impl().RecordCount(); }
QByteArray Recordset::Bookmark() const {
    Impl().RequireRow();
    return ToBookmark(impl_->current.rowid);
}
void Recordset::SetBookmark(const QByteArray& bookmark) {
    if (bookmark.size() != sizeof(qint64)) Raise(catalogue::InvalidBookmark);
    Impl().GoToRowid(qFromBigEndian<qint64>(bookmark.constData()));
}
QByteArray Recordset::LastModified() const {
    if (!Impl().lastModified) ThrowNoCurrentRecord();
    return ToBookmark(*impl_->lastModified);
}
void Recordset::AddNew() { Impl().AddNew(); }
void Recordset::Edit() { Impl().Edit(); }
void Recordset::Update() { Impl().Update(); }
void Recordset::CancelUpdate() { Impl().CancelUpdate(); }
void Recordset::Delete() { Impl().Delete(); }
bool Recordset::Updatable() const { return Impl().writer && impl_->updatable; }
Field Recordset::Fields(const QString& name) const {
    const int column = Impl().FieldIndex(name);
    return Field(impl_->fields[column], impl_, column);
}
Field Recordset::Fields(int i) const {
    if (i < 0 || i >= Impl().fields.size()) Raise(catalogue::ItemNotFound);
    return Field(impl_->fields[i], impl_, i);
}
int Recordset::FieldCount() const { return int(Impl().fields.size()); }
void Recordset::Close() {
    if (impl_) impl_->open = false;
}
bool Recordset::IsOpen() const { return impl_ && impl_->open && impl_->database->open; }

}  // namespace dao
