#include "platform/dao/statement_execution.h"

#include "platform/dao/error.h"
#include "platform/dao/field_types.h"
#include "platform/dao/sqlite_errors.h"

#include <QFileInfo>

namespace dao {

namespace {

int ParameterFieldType(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.startsWith(QLatin1String("DATE"))) return dbDate;
    if (t == QLatin1String("LONG") || t == QLatin1String("INTEGER") || t == QLatin1String("SHORT") || t == QLatin1String("BYTE")) return dbLong;
    if (t == QLatin1String("TEXT")) return dbText;
    return 0;
}

QString ParameterName(sqlite3_stmt* statement, int position, const SqlText& text) {
    if (position - 1 < text.placeholderNames.size()) return text.placeholderNames[position - 1];
    QString name = QString::fromUtf8(sqlite3_bind_parameter_name(statement, position));
    if (!name.isEmpty() && QStringLiteral(":@$?").contains(name[0])) name.remove(0, 1);
    return name;
}

// Statement text that refers to a table or query of another file brings that file in by bound path.
class Attachment {
public:
    Attachment(WorkspaceImpl* workspace, const QString& path) : workspace_(workspace) {
        if (!QFileInfo::exists(path)) throw Error(errFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
        alias_ = "ext" + QByteArray::number(workspace->nextAlias++);
        Statement attach = workspace->Prepare("ATTACH DATABASE ?1 AS " + alias_);
        attach.Bind(1, path);
        attach.Run();
    }
    ~Attachment() {
        workspace_->DropStatements();
        workspace_->Exec("DETACH DATABASE " + alias_);
    }
    const QByteArray& Alias() const { return alias_; }

private:
    WorkspaceImpl* workspace_;
    QByteArray alias_;
};

// All-or-nothing: a savepoint inside an open transaction, a transaction of its own otherwise.
template <typename Work>
void AllOrNothing(WorkspaceImpl* workspace, Work work) {
    workspace->Exec("SAVEPOINT sheld_copy");
    try {
        work();
    } catch (...) {
        workspace->Exec("ROLLBACK TO sheld_copy");
        workspace->Exec("RELEASE sheld_copy");
        throw;
    }
    workspace->Exec("RELEASE sheld_copy");
}

struct SourceColumns {
    QStringList names;
    QList<FieldData> fields;
};

// The result columns of a SELECT: names, and definitions taken from the columns they come from.
SourceColumns DescribeSource(DatabaseImpl& database, const QString& select, const SqlText& text, const ParameterValues& values) {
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

QStringList TargetColumns(WorkspaceImpl* workspace, const QByteArray& schema, const QString& table) {
    Statement columns = workspace->Prepare("SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid");
    columns.Bind(1, table);
    columns.Bind(2, QString::fromUtf8(schema));
    QStringList names;
    while (columns.Step()) names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)));
    if (names.isEmpty()) throw Error(errTableNotFound, TableNotFoundText(table));
    return names;
}

void Copy(DatabaseImpl& database, const SqlText& text, const ParameterValues& values, const QByteArray& schema) {
    WorkspaceImpl* workspace = database.workspace;
    const SourceColumns source = DescribeSource(database, text.sourceSelect, text, values);
    QStringList targetNames;
    if (text.kind == SqlText::Kind::SelectInto) {
        QByteArray definitions;
        for (const FieldData& field : source.fields) definitions += (definitions.isEmpty() ? "" : ", ") + ColumnDefinition(field);
        workspace->Exec("CREATE TABLE \"" + schema + "\"." + QuoteIdentifier(text.targetTable) + " (" + definitions + ")");
        workspace->SchemaChanged();
        targetNames = source.names;
    } else {
        const QStringList existing = TargetColumns(workspace, schema, text.targetTable);
        for (const QString& name : source.names) {
            const auto match = std::find_if(existing.begin(), existing.end(), [&](const QString& e) { return SameName(e, name); });
            if (match == existing.end())
                throw Error(errUnknownInsertField,
                            QStringLiteral("The INSERT INTO statement contains the following unknown field name: '%1'.").arg(name));
            targetNames << *match;
        }
    }
    const QString insert = QStringLiteral("INSERT INTO \"%1\".%2 (%3) %4")
                               .arg(QString::fromUtf8(schema), QString::fromUtf8(QuoteIdentifier(text.targetTable)),
                                    QString::fromUtf8(ColumnList(targetNames)), text.sourceSelect);
    PrepareStatement(workspace, insert, text, values).Run();
}

}  // namespace

Statement PrepareStatement(WorkspaceImpl* workspace, const QString& sql, const SqlText& text, const ParameterValues& values) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(workspace->db, utf8.constData(), int(utf8.size()), &raw, &tail);
    if (rc != SQLITE_OK) ThrowSqliteError(workspace->db, rc);
    if (!raw) throw Error(errSyntax, QStringLiteral("Syntax error in query. The statement is empty."));
    Statement statement(workspace->db, raw, true);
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
        for (int d = 0; d < text.declaredNames.size() && d < text.declaredTypes.size(); ++d)
            if (SameName(text.declaredNames[d], name)) field.type = ParameterFieldType(text.declaredTypes[d]);
        statement.Bind(position, ToStorage(field, *value, false));
    }
    if (missing) throw Error(errTooFewParameters, QStringLiteral("Too few parameters. Expected %1.").arg(missing));
    return statement;
}

SqlText Translate(const DatabaseImpl& database, const QString& statement) {
    return TranslateSql(statement, [&database](const QString& table) {
        const QString exact = database.FindTableName(table);
        return exact.isEmpty() ? QString() : QString::fromUtf8(database.Qualify(exact));
    });
}

void ExecuteTranslated(DatabaseImpl& database, const SqlText& text, const ParameterValues& values) {
    database.CheckOpen();
    WorkspaceImpl* workspace = database.workspace;
    switch (text.kind) {
    case SqlText::Kind::Select:
        throw Error(errCannotExecuteSelect, QStringLiteral("Cannot execute a select query."));
    case SqlText::Kind::Execute:
        AllOrNothing(workspace, [&] { PrepareStatement(workspace, text.sql, text, values).Run(); });
        workspace->SchemaChanged();   // the statement may have changed tables under open cursors
        break;
    case SqlText::Kind::SelectInto:
    case SqlText::Kind::InsertIntoExternal:
        if (text.externalPath.isEmpty()) {
            AllOrNothing(workspace, [&] { Copy(database, text, values, database.alias); });
        } else {
            Attachment external(workspace, text.externalPath);
            AllOrNothing(workspace, [&] { Copy(database, text, values, external.Alias()); });
        }
        break;
    }
}

}  // namespace dao
