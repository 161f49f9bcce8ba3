#include "platform/dao/statement_execution.h"

#include "platform/dao/error.h"
#include "platform/dao/field_types.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/sqlite_errors.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace dao {

namespace {

int ParameterFieldType(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.startsWith(QLatin1String("DATE"))) return dbDate;
    if (t == QLatin1String("LONG") || t == QLatin1String("INTEGER") || t == QLatin1String("SHORT") || t == QLatin1String("BYTE")) return dbLong;
    if (t == QLatin1String("TEXT")) return dbText;
    return 0;
}

QString ParameterName(sqlite3_stmt* statement, int position, const jet::Translation& text) {
    if (position - 1 < text.placeholderNames.size()) return text.placeholderNames[position - 1];
    QString name = QString::fromUtf8(sqlite3_bind_parameter_name(statement, position));
    if (!name.isEmpty() && QStringLiteral(":@$?").contains(name[0])) name.remove(0, 1);
    return name;
}

// The database named by IN 'file'. One this workspace has open is used under its own name: a second attachment
// of the same file would wait on its own locks inside a transaction. Any other file is attached for the statement
// by bound path, under a shared lock so that a program holding it exclusively keeps it.
class ExternalDatabase {
public:
    ExternalDatabase(WorkspaceImpl* workspace, const QString& path) : workspace_(workspace) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (!QFileInfo(absolute).isFile()) Raise(catalogue::FileNotFound, path);
        database_ = workspace->AttachedDatabaseOf(absolute);
        if (database_) return;
        database_ = workspace->AttachFile(absolute, FileLock::Acquire(absolute, FileLock::Mode::Shared), false);
        attached_ = true;
    }
    ~ExternalDatabase() {
        if (!attached_) return;
        try {
            workspace_->DetachWhenIdle(std::move(database_));
        } catch (const Error&) {
        }   // still attached: the connection lets it go when it closes
    }
    ExternalDatabase(const ExternalDatabase&) = delete;
    ExternalDatabase& operator=(const ExternalDatabase&) = delete;
    DatabaseImpl& operator*() const { return *database_; }

private:
    WorkspaceImpl* workspace_;
    std::shared_ptr<DatabaseImpl> database_;
    bool attached_ = false;
};

struct SourceColumns {
    QStringList names;
    QList<FieldData> fields;
};

// The result columns of a SELECT: names, and definitions taken from the columns they come from.
SourceColumns DescribeSource(DatabaseImpl& database, const QString& select, const jet::Translation& text, const ParameterValues& values) {
    Statement statement = PrepareStatement(database.workspace, select, text, values);
    SourceColumns source;
    const int count = sqlite3_column_count(statement.get());
    for (int c = 0; c < count; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement.get(), c));
        const char* declared = sqlite3_column_decltype(statement.get(), c);
        FieldData field = FieldFromDeclaredType(name, QString::fromUtf8(declared ? declared : ""), false);
        if (field.type == 0) field.type = dbText;
        if (field.type == dbText && field.size == 0) field.size = 255;
        source.names << name;
        source.fields << field;
    }
    return source;
}

QByteArray ColumnList(const QStringList& names) {
    QByteArray list;
    for (const QString& name : names) list += (list.isEmpty() ? "" : ", ") + QuoteIdentifier(name);
    return list;
}

// Copies the rows of the statement's SELECT into `target`: a new table for SELECT ... INTO (TableExists when the name
// is taken), else the existing one with the columns matched by name.
void Copy(DatabaseImpl& database, const jet::Translation& text, const ParameterValues& values, const DatabaseImpl& target) {
    WorkspaceImpl* workspace = database.workspace;
    const SourceColumns source = DescribeSource(database, text.sourceSelect, text, values);
    QString table = target.FindTableName(text.targetTable);
    QStringList targetNames;
    if (text.kind == jet::Translation::Kind::SelectInto) {
        if (!table.isEmpty()) Raise(catalogue::TableExists, table);
        table = text.targetTable;
        QByteArray definitions;
        for (const FieldData& field : source.fields) definitions += (definitions.isEmpty() ? "" : ", ") + ColumnDefinition(field);
        workspace->Exec("CREATE TABLE " + target.Qualify(table) + " (" + definitions + ")");
        workspace->SchemaChanged();
        targetNames = source.names;
    } else {
        const TableInfo existing = target.Table(text.targetTable);
        table = existing.name;
        for (const QString& name : source.names) {
            const int column = existing.ColumnOf(name);
            if (column < 0)
                Raise(catalogue::UnknownInsertField, name);
            targetNames << existing.columns[column]->name;
        }
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) %3")
                               .arg(QString::fromUtf8(target.Qualify(table)), QString::fromUtf8(ColumnList(targetNames)), text.sourceSelect);
    PrepareStatement(workspace, insert, text, values).Run();
}

}  // namespace

Statement PrepareStatement(WorkspaceImpl* workspace, const QString& sql, const jet::Translation& text, const ParameterValues& values) {
    workspace->AssertOwnerThread();
    return PrepareStatement(workspace->db, sql, text, values);
}

Statement PrepareStatement(sqlite3* db, const QString& sql, const jet::Translation& text, const ParameterValues& values) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &raw, &tail);
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc);
    if (!raw) Raise(catalogue::EmptyStatement);
    Statement statement(db, raw, true);
    const int count = sqlite3_bind_parameter_count(raw);
    int missing = 0;
    for (int position = 1; position <= count; ++position) {
        const QString name = ParameterName(raw, position, text).toLower();
        const auto value = values.constFind(name);
        if (value == values.constEnd()) {
            ++missing;
            continue;
        }
        FieldData field;
        field.type = 0;
        for (const jet::Parameter& declared : text.declared)
            if (SameName(declared.name, name)) field.type = ParameterFieldType(declared.type);
        statement.Bind(position, ToStorage(field, *value, false));
    }
    if (missing) Raise(catalogue::TooFewParameters, QString::number(missing));
    return statement;
}

jet::Translation Translate(const DatabaseImpl& database, const QString& statement, QString* missingTable) {
    // A translation depends on the statement and on the database's table names, which the schema cookie follows.
    // A cookie read inside this workspace's own write transaction may count changes that a rollback takes back,
    // after which another program could reach the same cookie with other tables.
    const quint64 ownWriteEpoch = database.InWriteTransaction() ? database.workspace->epoch : 0;
    QString missing;
    const jet::Translation translation = database.translations.Get(
        statement, database.SchemaVersion(), ownWriteEpoch,
        [&](QString* firstMissing) {
            // A statement names its tables again and again; the database's table names are read once for all of them,
            // and each table's fields once.
            std::optional<QStringList> tables;
            const auto exactName = [&](const QString& table) {
                if (!tables) tables = database.TableNames();
                const auto found =
                    std::find_if(tables->cbegin(), tables->cend(), [&](const QString& name) { return SameName(name, table); });
                return found == tables->cend() ? QString() : *found;
            };
            QHash<QString, QHash<QString, int>> fieldTypes;   // by exact table name, then lower-cased field name
            const auto fieldType = [&](const QString& table, const QString& field) {
                const QString exact = exactName(table);
                if (exact.isEmpty()) return 0;
                auto types = fieldTypes.find(exact);
                if (types == fieldTypes.end()) {
                    types = fieldTypes.insert(exact, {});
                    for (const auto& column : database.Table(exact).columns) types->insert(column->name.toLower(), column->type);
                }
                return types->value(field.toLower(), 0);
            };
            const auto fieldNames = [&](const QString& table) {
                QStringList names;
                if (const QString exact = exactName(table); !exact.isEmpty())
                    for (const auto& column : database.Table(exact).columns) names.append(column->name);
                return names;
            };
            return jet::Translate(
                statement,
                [&](const QString& table) {
                    const QString exact = exactName(table);
                    if (exact.isEmpty() && firstMissing->isEmpty()) *firstMissing = table;
                    return QString::fromUtf8(database.Qualify(exact.isEmpty() ? table : exact));
                },
                {}, fieldType, fieldNames);
        },
        &missing);
    if (missingTable != nullptr && missingTable->isEmpty()) *missingTable = missing;
    return translation;
}

void ExecuteTranslated(DatabaseImpl& database, const jet::Translation& text, const ParameterValues& values) {
    database.CheckOpen();
    if (text.kind == jet::Translation::Kind::Select) Raise(catalogue::CannotExecuteSelect);
    WorkspaceImpl* workspace = database.workspace;
    std::optional<ExternalDatabase> external;
    if (!text.externalPath.isEmpty()) external.emplace(workspace, text.externalPath);
    AtomicWrite write(*workspace);
    if (text.kind == jet::Translation::Kind::Execute) PrepareStatement(workspace, text.sql, text, values).Run();
    else Copy(database, text, values, external ? **external : database);
    write.Keep();
    workspace->SchemaChanged();   // the statement may have changed tables under open cursors
}

}  // namespace dao
