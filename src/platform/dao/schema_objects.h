#pragma once
// The data behind TableDef and Index handles.
#include "platform/dao/connection.h"
#include "platform/dao/field_types.h"

namespace dao {

struct IndexData {
    QString name;
    std::shared_ptr<QList<Field>> fields = std::make_shared<QList<Field>>();
};

struct TableDefData {
    QString name;
    std::shared_ptr<DatabaseImpl> database;
    bool exists = false;   // appended to the database
    std::shared_ptr<QList<Field>> fields = std::make_shared<QList<Field>>();
    QList<Index> indexes;
};

// A table definition read back from the file.
TableDef LoadTableDef(const std::shared_ptr<DatabaseImpl>& database, const QString& name);
[[noreturn]] void ThrowItemNotFound();

}  // namespace dao
