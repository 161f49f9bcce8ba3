// Placeholder bodies until the engine lands.
#include "platform/dao/dao.h"

namespace dao {
namespace {
// [[noreturn]] lets the bodies below that call this do without a return value, whatever their
// type. Callers receive an Error numbered errEngine, so a handler for Error catches it too.
[[noreturn]] void NotYet() { throw Error(errEngine, QStringLiteral("Not implemented yet.")); }
}
// The UTF-8 text is made from the member because the parameter has been moved from by then.
// Members are initialised in the order the class declares them, so description_ has to be declared
// before utf8_.
Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toUtf8()) {}

// Default construction works, so a Field can be declared or held as a member; the Error comes with
// the first call of an accessor.
Field::Field() = default;
Field::Field(std::shared_ptr<FieldData> data, std::shared_ptr<RecordsetImpl> rs, int column)
    : data_(std::move(data)), rs_(std::move(rs)), column_(column) {}
QString Field::Name() const { NotYet(); }
int Field::Type() const { NotYet(); }
int Field::Size() const { NotYet(); }
bool Field::Required() const { NotYet(); }
void Field::SetRequired(bool) { NotYet(); }
int Field::Attributes() const { NotYet(); }
void Field::SetAttributes(int) { NotYet(); }
QVariant Field::Value() const { NotYet(); }
void Field::SetValue(const QVariant&) { NotYet(); }
bool Field::IsNull() const { NotYet(); }
// Stores the list and the hook, though Append throws before it would use either.
// schema_objects.cpp defines the same members of the collections, Index and TableDef, so a program
// can link only one of the two files.
FieldCollection::FieldCollection(std::shared_ptr<QList<Field>> list, AppendHook onAppend)
    : list_(std::move(list)), onAppend_(std::move(onAppend)) {}
void FieldCollection::Append(const Field&) { NotYet(); }
// Throws instead of returning 0, so the collection cannot be mistaken for an empty one.
int FieldCollection::Count() const { NotYet(); }
Field FieldCollection::operator[](int) const { NotYet(); }
Field FieldCollection::operator[](const QString&) const { NotYet(); }

Index::Index() = default;
QString Index::Name() const { NotYet(); }
Field Index::CreateField(const QString&) { NotYet(); }
FieldCollection Index::Fields() { NotYet(); }
void IndexCollection::Append(const Index&) { NotYet(); }
int IndexCollection::Count() const { NotYet(); }
Index IndexCollection::operator[](int) const { NotYet(); }
Index IndexCollection::operator[](const QString&) const { NotYet(); }
TableDef::TableDef() = default;
QString TableDef::Name() const { NotYet(); }
// With CreateField, CreateIndex and both collections throwing, no definition can be built up
// through a TableDef here.
Field TableDef::CreateField(const QString&, int, int) { NotYet(); }
FieldCollection TableDef::Fields() { NotYet(); }
Index TableDef::CreateIndex(const QString&) { NotYet(); }
IndexCollection TableDef::Indexes() { NotYet(); }
void TableDefCollection::Append(const TableDef&) { NotYet(); }
void TableDefCollection::Delete(const QString&) { NotYet(); }
void TableDefCollection::Refresh() { NotYet(); }
int TableDefCollection::Count() const { NotYet(); }
TableDef TableDefCollection::operator[](int) const { NotYet(); }
TableDef TableDefCollection::operator[](const QString&) const { NotYet(); }
// Throws instead of answering false: code that creates a table when it is missing stops at the
// question.
bool TableDefCollection::Contains(const QString&) const { NotYet(); }

Recordset::Recordset() = default;
// No object is needed for the reference, since control does not come back from NotYet().
RecordsetImpl& Recordset::Impl() const { NotYet(); }
QString Recordset::Name() const { NotYet(); }
int Recordset::Type() const { NotYet(); }
void Recordset::SetIndex(const QString&) { NotYet(); }
QString Recordset::Index() const { NotYet(); }
void Recordset::Seek(const QString&, const QVariantList&) { NotYet(); }
bool Recordset::NoMatch() const { NotYet(); }
void Recordset::MoveFirst() { NotYet(); }
void Recordset::MoveLast() { NotYet(); }
void Recordset::MoveNext() { NotYet(); }
void Recordset::MovePrevious() { NotYet(); }
void Recordset::Move(int) { NotYet(); }
bool Recordset::Bof() const { NotYet(); }
// A loop that runs until Eof() ends with an Error at its first test, and does not pass for one
// over an empty result.
bool Recordset::Eof() const { NotYet(); }
long Recordset::RecordCount() const { NotYet(); }
QByteArray Recordset::Bookmark() const { NotYet(); }
void Recordset::SetBookmark(const QByteArray&) { NotYet(); }
QByteArray Recordset::LastModified() const { NotYet(); }
void Recordset::AddNew() { NotYet(); }
void Recordset::Edit() { NotYet(); }
void Recordset::Update() { NotYet(); }
void Recordset::CancelUpdate() { NotYet(); }
void Recordset::Delete() { NotYet(); }
bool Recordset::Updatable() const { NotYet(); }
Field Recordset::Fields(const QString&) const { NotYet(); }
Field Recordset::Fields(int) const { NotYet(); }
int Recordset::FieldCount() const { NotYet(); }
void Recordset::Close() { NotYet(); }
// Cleanup code that asks IsOpen() before Close() gets the Error as well; inside a destructor it
// must be caught there, or the program terminates.
bool Recordset::IsOpen() const { NotYet(); }

QVariant Parameter::Value() const { NotYet(); }
void Parameter::SetValue(const QVariant&) { NotYet(); }
QueryDef::QueryDef() = default;
QString QueryDef::Name() const { NotYet(); }
QString QueryDef::SQL() const { NotYet(); }
void QueryDef::SetSQL(const QString&) { NotYet(); }
Parameter QueryDef::Parameters(const QString&) { NotYet(); }
Recordset QueryDef::OpenRecordset(RecordsetType) { NotYet(); }
void QueryDef::Execute() { NotYet(); }

Database::Database() = default;
QString Database::Name() const { NotYet(); }
void Database::Close() { NotYet(); }
bool Database::IsOpen() const { NotYet(); }
Recordset Database::OpenRecordset(const QString&, RecordsetType) { NotYet(); }
void Database::Execute(const QString&) { NotYet(); }
TableDefCollection Database::TableDefs() { NotYet(); }
TableDef Database::CreateTableDef(const QString&) { NotYet(); }
QueryDef Database::CreateQueryDef(const QString&, const QString&) { NotYet(); }
QueryDef Database::QueryDefs(const QString&) { NotYet(); }
QStringList Database::QueryDefNames() { NotYet(); }
void Database::DeleteQueryDef(const QString&) { NotYet(); }

// Empty but complete: make_unique below needs the full definition, and so does deleting the
// object.
struct WorkspaceImpl {};
Workspace::Workspace() : impl_(std::make_unique<WorkspaceImpl>()) {}
// Defaulted after WorkspaceImpl is defined, because destroying impl_ deletes one.
Workspace::~Workspace() = default;
// Opening and creating both throw, so no open Database comes from a workspace here.
Database Workspace::OpenDatabase(const QString&, bool, bool) { NotYet(); }
Database Workspace::CreateDatabase(const QString&) { NotYet(); }
void Workspace::BeginTrans() { NotYet(); }
void Workspace::CommitTrans() { NotYet(); }
void Workspace::Rollback() { NotYet(); }
int Workspace::TransactionLevel() const { NotYet(); }
// Returns quietly where its neighbours throw, so code may call it while waiting; the argument is
// ignored.
void Workspace::Idle(int) {}
void Workspace::CompactDatabase(const QString&, const QString&) { NotYet(); }
void Workspace::DeleteDatabaseFile(const QString&) { NotYet(); }
void Workspace::ReplaceDatabaseFile(const QString&, const QString&) { NotYet(); }
// Created on the first call and kept until the program ends. C++ makes the initialisation of a
// local static thread-safe, so concurrent first calls still get one object.
Workspace& DefaultWorkspace() { static Workspace w; return w; }
// The index is ignored: Workspaces(0) and Workspaces(3) are the same object.
Workspace& DBEngine::Workspaces(int) { return DefaultWorkspace(); }
}  // namespace dao
