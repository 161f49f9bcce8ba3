#pragma once
// Schema objects: table definitions and their indexes.
#include "platform/dao/field.h"

namespace dao {

struct IndexData;
struct TableDefData;

class Index {
public:
    Index();
    QString Name() const;
    bool Primary() const { return false; }
    bool Unique() const { return false; }
    Field CreateField(const QString& name);   // an index field: names a column of the table
    FieldCollection Fields();

    explicit Index(std::shared_ptr<IndexData> data) : data_(std::move(data)) {}
    const std::shared_ptr<IndexData>& Data() const { return data_; }

private:
    std::shared_ptr<IndexData> data_;
};

class IndexCollection {
public:
    explicit IndexCollection(std::shared_ptr<TableDefData> table) : table_(std::move(table)) {}
    void Append(const Index& index);   // creates the index at once on an existing table
    int Count() const;
    Index operator[](int i) const;
    Index operator[](const QString& name) const;  // ItemNotFound when missing

private:
    std::shared_ptr<TableDefData> table_;
};

class TableDef {
public:
    TableDef();
    QString Name() const;
    Field CreateField(const QString& name, int type = dbText, int size = 0);
    FieldCollection Fields();
    Index CreateIndex(const QString& name);
    IndexCollection Indexes();

    explicit TableDef(std::shared_ptr<TableDefData> data) : data_(std::move(data)) {}
    const std::shared_ptr<TableDefData>& Data() const { return data_; }

private:
    std::shared_ptr<TableDefData> data_;
};

struct DatabaseImpl;

class TableDefCollection {
public:
    explicit TableDefCollection(std::shared_ptr<DatabaseImpl> db) : db_(std::move(db)) {}
    void Append(const TableDef& table);   // creates the table with its fields and indexes
    void Delete(const QString& name);     // drops the table
    void Refresh();
    int Count() const;
    TableDef operator[](int i) const;
    TableDef operator[](const QString& name) const;  // ItemNotFound when missing
    bool Contains(const QString& name) const;

private:
    std::shared_ptr<DatabaseImpl> db_;
};

}  // namespace dao
