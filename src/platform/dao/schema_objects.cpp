/*
 * Builds and reads table, field and index definitions and turns them into SQLite DDL. A new
 * definition lives only in memory, in data shared by its handles, until TableDefCollection::Append
 * writes the table and its indexes in one go and sets `exists`. From then on, a field or index
 * appended through the handle goes to the file at once as ALTER TABLE or CREATE INDEX.
 * LoadTableDef fills the same structures from a table already in the file, so both kinds of handle
 * behave alike.
 */
#include "platform/dao/error.h"
#include "platform/dao/schema.h"
#include "platform/dao/schema_objects.h"
#include "platform/dao/sql_identifier.h"

namespace dao {

// Declared [[noreturn]] in the header, which lets the lookups below end with this call and no
// return value.
void ThrowItemNotFound() { Raise(catalogue::ItemNotFound); }

namespace {

// `columns` are the table's column names; an index field matches one without regard to case (ItemNotFound otherwise).
void CreateIndex(const DatabaseImpl& database, const QString& table, const QStringList& columns, const Index& index) {
    // Keeps the order of the index's fields but the spelling of the table: fields "name" and "ID"
    // over columns Id, Name give "Name", "Id".
    QByteArray indexColumns;
    for (const Field& field : *index.Data()->fields) {
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const QString& c) { return SameName(c, field.Name()); });
        if (column == columns.end()) ThrowItemNotFound();
        indexColumns += (indexColumns.isEmpty() ? "" : ", ") + QuoteIdentifier(*column);
    }
    if (indexColumns.isEmpty()) Raise(catalogue::IndexWithoutField);
    // SQLite takes the schema on the index name; the table after ON has to stay unqualified and is
    // looked up in that same schema.
    database.workspace->Exec("CREATE INDEX " + database.Schema() + '.' + SqliteIndexName(table, index.Name()) + " ON " +
                             QuoteIdentifier(table) + " (" + indexColumns + ")");
    database.workspace->SchemaChanged();
}

// An index added to a table that is in the file already: its columns and indexes are read from the file.
void CreateIndexOnExistingTable(const TableDefData& table, const Index& index) {
    const TableInfo info = table.database->Table(table.name);
    // The caller has checked only the indexes its handle knows; the file may have gained others
    // since the handle was made.
    if (info.IndexOf(index.Name()) >= 0) Raise(catalogue::IndexExists);
    QStringList columns;
    for (const auto& column : info.columns) columns << column->name;
    CreateIndex(*table.database, info.name, columns, index);
}

}  // namespace

FieldCollection::FieldCollection(std::shared_ptr<QList<Field>> list, AppendHook onAppend)
    : list_(std::move(list)), onAppend_(std::move(onAppend)) {}
void FieldCollection::Append(const Field& field) {
    for (const Field& existing : *list_)
        if (SameName(existing.Name(), field.Name())) Raise(catalogue::FieldDefinedTwice);
    // The hook runs before the list grows: if its statement fails, the exception leaves the list
    // as it was, in step with the file.
    if (onAppend_) onAppend_(field);
    list_->append(field);
}
int FieldCollection::Count() const { return int(list_->size()); }
Field FieldCollection::operator[](int i) const {
    if (i < 0 || i >= list_->size()) ThrowItemNotFound();
    return list_->at(i);
}
Field FieldCollection::operator[](const QString& name) const {
    for (const Field& field : *list_)
        if (SameName(field.Name(), name)) return field;
    ThrowItemNotFound();
}

Index::Index() = default;
QString Index::Name() const { return data_->name; }
// The new field belongs to no index until it is appended to Fields(). Only its name is set, which
// is all CREATE INDEX needs.
Field Index::CreateField(const QString& name) {
    auto field = std::make_shared<FieldData>();
    field->name = name;
    return Field(field);
}
// No hook: index fields are just recorded, and are read when the index itself is written.
FieldCollection Index::Fields() { return FieldCollection(data_->fields, {}); }

void IndexCollection::Append(const Index& index) {
    for (const Index& existing : table_->indexes)
        if (SameName(existing.Name(), index.Name())) Raise(catalogue::IndexExists);
    // The file comes first, so that a failed CREATE INDEX leaves no entry in the list. For a table
    // not yet in the file, the index waits for TableDefCollection::Append.
    if (table_->exists) CreateIndexOnExistingTable(*table_, index);
    table_->indexes << index;
}
int IndexCollection::Count() const { return int(table_->indexes.size()); }
Index IndexCollection::operator[](int i) const {
    if (i < 0 || i >= table_->indexes.size()) ThrowItemNotFound();
    return table_->indexes[i];
}
Index IndexCollection::operator[](const QString& name) const {
    for (const Index& index : table_->indexes)
        if (SameName(index.Name(), name)) return index;
    ThrowItemNotFound();
}

TableDef::TableDef() = default;
QString TableDef::Name() const { return data_->name; }
Field TableDef::CreateField(const QString& name, int type, int size) {
    auto field = std::make_shared<FieldData>();
    field->name = name;
    field->type = type;
    // A text field without a positive size gets 255, so size 0 becomes 255 and 40 stays 40. For
    // other types the size is the one found by reading the declared type back.
    field->size = type == dbText ? (size > 0 ? size : 255) : FieldFromDeclaredType(name, QString::fromUtf8(DeclaredType(type, size)), false).size;
    return Field(field);
}
FieldCollection TableDef::Fields() {
    // The hook holds its own reference to the table's data, so the collection may outlive the
    // TableDef it came from.
    auto table = data_;
    return FieldCollection(data_->fields, [table](const Field& field) {
        // Tested at each append, not when Fields() is called: a collection fetched before the
        // table was created starts writing columns once it exists.
        if (!table->exists) return;
        table->database->workspace->Exec("ALTER TABLE " + table->database->Qualify(table->name) + " ADD COLUMN " +
                                         ColumnDefinition(*field.Data()));
        table->database->workspace->SchemaChanged();
    });
}
Index TableDef::CreateIndex(const QString& name) {
    auto index = std::make_shared<IndexData>();
    index->name = name;
    return Index(index);
}
IndexCollection TableDef::Indexes() { return IndexCollection(data_); }

void TableDefCollection::Append(const TableDef& table) {
    db_->CheckOpen();
    TableDefData& data = *table.Data();
    // This refuses a handle that was appended before; the next line refuses a name the database
    // already has.
    if (data.exists) Raise(catalogue::TableExists, data.name);
    if (!db_->FindTableName(data.name).isEmpty()) Raise(catalogue::TableExists, data.name);
    if (data.fields->isEmpty()) Raise(catalogue::NoFieldDefined);
    QByteArray definitions;
    QStringList columns;
    for (const Field& field : *data.fields) {
        definitions += (definitions.isEmpty() ? "" : ", ") + ColumnDefinition(*field.Data());
        columns << field.Name();
    }
    // The table and its indexes are one write: the caller's transaction, or one of their own.
    WorkspaceImpl* workspace = db_->workspace;
    try {
        AtomicWrite write(*workspace);
        workspace->Exec("CREATE TABLE " + db_->Qualify(data.name) + " (" + definitions + ")");
        // `database` and `exists` are what later appends of fields and indexes rely on, through
        // the hook in Fields() and IndexCollection::Append.
        data.database = db_;
        data.exists = true;
        // std::as_const keeps the loop from detaching the QList, which would copy it when it is
        // shared.
        for (const Index& index : std::as_const(data.indexes)) CreateIndex(*db_, data.name, columns, index);
        write.Keep();
    } catch (...) {
        // By now `write` has been destroyed without Keep(). Clearing the flag makes the handle a
        // definition in memory again, which can be corrected and appended once more.
        data.exists = false;
        throw;
    }
    workspace->SchemaChanged();
}

void TableDefCollection::Delete(const QString& name) {
    const QString exact = db_->FindTableName(name);
    if (exact.isEmpty()) ThrowItemNotFound();
    db_->workspace->Exec("DROP TABLE " + db_->Qualify(exact));
    db_->workspace->SchemaChanged();
}
void TableDefCollection::Refresh() { db_->CheckOpen(); }   // every lookup reads the file's schema afresh
int TableDefCollection::Count() const { return int(db_->TableNames().size()); }
// The names are fetched anew on each call, so a position holds only as long as the set of tables
// stays the same.
TableDef TableDefCollection::operator[](int i) const {
    const QStringList names = db_->TableNames();
    if (i < 0 || i >= names.size()) ThrowItemNotFound();
    return LoadTableDef(db_, names[i]);
}
TableDef TableDefCollection::operator[](const QString& name) const {
    if (db_->FindTableName(name).isEmpty()) ThrowItemNotFound();
    return LoadTableDef(db_, name);
}
bool TableDefCollection::Contains(const QString& name) const { return !db_->FindTableName(name).isEmpty(); }

// Each call builds separate data: two handles loaded for one table do not see fields or indexes
// appended through the other.
TableDef LoadTableDef(const std::shared_ptr<DatabaseImpl>& database, const QString& name) {
    const TableInfo info = database->Table(name);
    auto data = std::make_shared<TableDefData>();
    data->name = info.name;
    data->database = database;
    data->exists = true;
    // Appended straight to the list and not through Fields(), whose hook would try to add the
    // column to the file again.
    for (const auto& column : info.columns) data->fields->append(Field(column));
    for (const IndexInfo& indexInfo : info.indexes) {
        auto index = std::make_shared<IndexData>();
        index->name = indexInfo.name;
        for (const QString& column : indexInfo.columns) {
            auto field = std::make_shared<FieldData>();
            field->name = column;
            index->fields->append(Field(field));
        }
        data->indexes << Index(index);
    }
    return TableDef(data);
}

}  // namespace dao
