// Stored queries: a name and a statement text in the file's query catalogue.
#include "platform/dao/dynaset.h"
#include "platform/dao/error.h"
#include "platform/dao/querydef.h"
#include "platform/dao/schema_objects.h"

namespace dao {

// The state behind a QueryDef and the Parameter objects it hands out. Both work on the same
// instance, so a value set through a Parameter is the one that OpenRecordset and Execute pass on.
struct QueryDefData {
    std::shared_ptr<DatabaseImpl> database;
    QString name;   // empty: a temporary query, not stored
    QString sql;
    ParameterValues parameters;
};

namespace {

// Asked before the catalogue is read, because a file that has never stored a query may have no
// such table and a SELECT on it could not be prepared.
bool HasCatalogue(const DatabaseImpl& database) {
    Statement query = database.workspace->Prepare("SELECT 1 FROM " + database.Schema() + ".sqlite_schema WHERE name = '" +
                                                  kQueryCatalogue + "'");
    return query.Step();
}

QByteArray Catalogue(const DatabaseImpl& database) { return database.Qualify(QLatin1String(kQueryCatalogue)); }

}  // namespace

void CreateQueryCatalogue(DatabaseImpl& database) {
    database.workspace->Exec("CREATE TABLE IF NOT EXISTS " + Catalogue(database) +
                             " (name TEXT NOT NULL COLLATE SHELDTEXT PRIMARY KEY, sql TEXT NOT NULL DEFAULT '')");
}

// Values are kept under the lower-cased name, here and in SetValue, so that [Start] and [START]
// reach the same one.
QVariant Parameter::Value() const { return query_->parameters.value(name_.toLower()); }
void Parameter::SetValue(const QVariant& value) { query_->parameters.insert(name_.toLower(), value); }

QueryDef::QueryDef() = default;
QString QueryDef::Name() const { return data_->name; }
QString QueryDef::SQL() const { return data_->sql; }

void QueryDef::SetSQL(const QString& sql) {
    data_->database->CheckOpen();
    // A stored query's row is updated before the copy in memory, so an error raised by the update
    // leaves the old text and its values in place. A temporary query has no row and changes in
    // memory only.
    if (!data_->name.isEmpty()) {
        Statement update = data_->database->workspace->Prepare("UPDATE " + Catalogue(*data_->database) + " SET sql = ?1 WHERE name = ?2");
        update.Bind(1, sql);
        update.Bind(2, data_->name);
        update.Run();
    }
    data_->sql = sql;
    // The values were given for the names in the old text, so they must be set again for the new
    // one.
    data_->parameters.clear();
}

// Translates the current text to learn its parameter names and refuses a name that is not among
// them. When the translation reports no names at all, any name is accepted.
Parameter QueryDef::Parameters(const QString& name) {
    const jet::Translation text = Translate(*data_->database, data_->sql);
    QStringList known = text.placeholderNames;
    for (const jet::Parameter& declared : text.declared) known << declared.name;
    if (!known.isEmpty() && std::none_of(known.begin(), known.end(), [&](const QString& k) { return SameName(k, name); }))
        ThrowItemNotFound();
    return Parameter(data_, name);
}

Recordset QueryDef::OpenRecordset(RecordsetType) {
    const jet::Translation text = Translate(*data_->database, data_->sql);
    // Only a Select opens as rows; the other kinds go through Execute.
    if (text.kind != jet::Translation::Kind::Select) Raise(catalogue::InvalidOperation);
    auto dynaset = std::make_shared<Dynaset>(data_->database, data_->name, text, data_->parameters);
    return Recordset(dynaset);
}

void QueryDef::Execute() { ExecuteTranslated(*data_->database, Translate(*data_->database, data_->sql), data_->parameters); }

QueryDef Database::CreateQueryDef(const QString& name, const QString& sql) {
    DatabaseImpl& database = *impl_;
    database.CheckOpen();
    auto data = std::make_shared<QueryDefData>();
    data->database = impl_;
    data->name = name;
    data->sql = sql;
    if (!name.isEmpty()) {
        // Tables and stored queries share one set of names, so a new query may not take the name
        // of either, whatever the case. A temporary query, with its empty name, skips the check
        // and is not written.
        if (!database.FindTableName(name).isEmpty() || QueryDefNames().contains(name, Qt::CaseInsensitive))
            Raise(catalogue::ObjectExists, name);
        // Must come before the INSERT is prepared, as this may be the first query stored in the
        // file.
        CreateQueryCatalogue(database);
        Statement insert = database.workspace->Prepare("INSERT INTO " + Catalogue(database) + " (name, sql) VALUES (?1, ?2)");
        insert.Bind(1, name);
        insert.Bind(2, sql);
        insert.Run();
    }
    return QueryDef(data);
}

// Each call builds new data from the catalogue, with no parameter values. Two objects fetched
// under one name are therefore independent: SetSQL on one changes the stored row but not the text
// the other already holds.
QueryDef Database::QueryDefs(const QString& name) {
    DatabaseImpl& database = *impl_;
    database.CheckOpen();
    if (HasCatalogue(database)) {
        Statement select = database.workspace->Prepare("SELECT name, sql FROM " + Catalogue(database) + " WHERE name = ?1");
        select.Bind(1, name);
        while (select.Step()) {
            const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)));
            if (!SameName(stored, name)) continue;   // the collation also matches other accents' cases
            auto data = std::make_shared<QueryDefData>();
            data->database = impl_;
            // The stored spelling is kept, not the caller's, so later statements by name use the
            // catalogue's own form.
            data->name = stored;
            data->sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)));
            return QueryDef(data);
        }
    }
    ThrowItemNotFound();
}

QStringList Database::QueryDefNames() {
    DatabaseImpl& database = *impl_;
    database.CheckOpen();
    QStringList names;
    if (!HasCatalogue(database)) return names;
    Statement select = database.workspace->Prepare("SELECT name FROM " + Catalogue(database) + " ORDER BY rowid");
    while (select.Step()) names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)));
    return names;
}

void Database::DeleteQueryDef(const QString& name) {
    // The lookup checks that the database is open and raises the not-found error for an unknown
    // name, so the DELETE is prepared only when the catalogue exists. It also gives the stored
    // spelling, which keeps the DELETE from resting on the caller's.
    const QueryDef query = QueryDefs(name);
    Statement remove = impl_->workspace->Prepare("DELETE FROM " + Catalogue(*impl_) + " WHERE name = ?1");
    remove.Bind(1, query.Name());
    remove.Run();
}

}  // namespace dao
