// Builds a new database file and its tables, fields, indexes and stored queries from plain descriptions.
#pragma once

#include "platform/dao/dao.h"

#include <QList>
#include <QStringList>

namespace sheld {

struct Field_description {
    QString name;
    int type;
    int size = 0;         // characters, for text fields
    int attributes = 0;   // dao::dbAutoIncrField for the engine-numbered field
};

struct Index_description {
    QString name;
    QStringList fields;   // in key order
};

// Creates a new, empty database at `path` in the default workspace, replacing a file that stands there.
// The replaced file must not be open anywhere; every failure is thrown to the caller.
dao::Database Create_database_file(const QString& path);

// Appends a table with its fields, in order, and its indexes, in order.
void Append_table(dao::Database& database, const QString& table_name, const QList<Field_description>& fields,
                  const QList<Index_description>& indexes);

// Creates each stored query by name, with no SQL text, in order.
void Create_empty_queries(dao::Database& database, const QStringList& query_names);

} // namespace sheld
