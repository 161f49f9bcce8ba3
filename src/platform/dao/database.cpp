/*
 * Turns a call on a database handle into work on the shared DatabaseImpl behind it. Text given to
 * OpenRecordset is tried as a table name, then as a stored query name, then as a statement.
 * Statements pass through Translate before they reach a Dynaset or ExecuteTranslated. A handle
 * with no database answers Name, Close and IsOpen quietly, while opening, executing and listing
 * tables raise ObjectInvalid.
 */
#include "platform/dao/database.h"

#include "platform/dao/dynaset.h"
#include "platform/dao/error.h"
#include "platform/dao/schema_objects.h"
#include "platform/dao/table_cursor.h"

#include <QRegularExpression>

namespace dao {

Database::Database() = default;

QString Database::Name() const { return impl_ ? impl_->path : QString(); }
void Database::Close() {
    if (impl_) impl_->Close();
}
bool Database::IsOpen() const { return impl_ && impl_->open; }

Recordset Database::OpenRecordset(const QString& source, RecordsetType type) {
    if (!impl_) Raise(catalogue::ObjectInvalid);
    impl_->CheckOpen();
    const QString table = impl_->FindTableName(source.trimmed());
    if (!table.isEmpty()) {
        // A table cursor needs a real table, so the requested type matters here and for a stored
        // query; a statement opens a dynaset whatever was asked.
        if (type == dbOpenTable) return Recordset(std::make_shared<TableCursor>(impl_, impl_->Table(table)));
        jet::Translation text;
        text.sql = QStringLiteral("SELECT * FROM ") + QString::fromUtf8(impl_->Qualify(table));
        return Recordset(std::make_shared<Dynaset>(impl_, table, text, ParameterValues{}));
    }
    if (QueryDefNames().contains(source.trimmed(), Qt::CaseInsensitive)) return QueryDefs(source.trimmed()).OpenRecordset(type);
    static const QRegularExpression statement(QStringLiteral("^\\s*(SELECT|PARAMETERS|TRANSFORM|WITH)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    // A misspelt table name gets this far too; without a leading keyword it is reported as a
    // missing table instead of going to the translator.
    if (!statement.match(source).hasMatch()) Raise(catalogue::TableNotFound, source);
    const jet::Translation text = Translate(*impl_, source);
    // The leading keyword does not settle the kind: PARAMETERS or WITH can also introduce a
    // statement that changes rows.
    if (text.kind != jet::Translation::Kind::Select) Raise(catalogue::InvalidOperation);
    return Recordset(std::make_shared<Dynaset>(impl_, QString(), text, ParameterValues{}));
}

void Database::Execute(const QString& jetSql) {
    if (!impl_) Raise(catalogue::ObjectInvalid);
    impl_->CheckOpen();
    ExecuteTranslated(*impl_, Translate(*impl_, jetSql), {});
}

TableDefCollection Database::TableDefs() {
    if (!impl_) Raise(catalogue::ObjectInvalid);
    return TableDefCollection(impl_);
}

TableDef Database::CreateTableDef(const QString& name) {
    auto data = std::make_shared<TableDefData>();
    data->name = name;
    data->database = impl_;
    return TableDef(data);
}

}  // namespace dao
