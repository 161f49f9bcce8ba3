/*
 * Turns plain descriptions into DAO objects. A caller creates the file first, then passes the
 * returned database to the table and query routines. Each table is put together on its own and
 * joins the database in one last step.
 */
#include "Table_builder.h"

#include "Shared_databases.h"

#include <QFileInfo>

namespace sheld {

dao::Database Create_database_file(const QString& path)
{
    // Set on each call, so the shared workspace pointer is valid before its first use below.
    wsDefault = &dao::DBEngine::Workspaces(0);
    // exists() follows links and is false for a link whose target is gone; isSymLink() catches
    // that case.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        wsDefault->DeleteDatabaseFile(path);
    try {
        return wsDefault->CreateDatabase(path);
    } catch (const dao::Error& error) {
        // A file that the check above did not see: delete it and create again; any other failure is the caller's.
        if (error.Number() != dao::errDatabaseExists)
            throw;
        wsDefault->DeleteDatabaseFile(path);
        return wsDefault->CreateDatabase(path);
    }
}

void Append_table(dao::Database& database, const QString& table_name, const QList<Field_description>& fields,
                  const QList<Index_description>& indexes)
{
    dao::TableDef table = database.CreateTableDef(table_name);
    for (const Field_description& description : fields) {
        dao::Field field = table.CreateField(description.name, description.type, description.size);
        if (description.attributes != 0)
            field.SetAttributes(description.attributes);
        table.Fields().Append(field);
    }
    for (const Index_description& description : indexes) {
        dao::Index index = table.CreateIndex(description.name);
        for (const QString& field_name : description.fields)
            index.Fields().Append(index.CreateField(field_name));
        table.Indexes().Append(index);
    }
    // Comes last, so an error in a field or index leaves no partial table in the database.
    database.TableDefs().Append(table);
}

void Create_empty_queries(dao::Database& database, const QStringList& query_names)
{
    for (const QString& name : query_names)
        database.CreateQueryDef(name);
}

} // namespace sheld
