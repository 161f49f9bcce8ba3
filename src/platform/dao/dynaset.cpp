#include "platform/dao/dynaset.h"

#include "platform/dao/error.h"

#include <QRegularExpression>

namespace dao {

Dynaset::Dynaset(std::shared_ptr<DatabaseImpl> db, QString recordsetName, const SqlText& text, const ParameterValues& values) {
    database = std::move(db);
    name = std::move(recordsetName);
    database->CheckOpen();
    WorkspaceImpl* workspace = database->workspace;
    Statement plain = PrepareStatement(workspace, text.sql, text, values);
    if (!sqlite3_stmt_readonly(plain.get())) throw Error(errNotSupported, QStringLiteral("Operation is not supported for this type of object."));
    QByteArray table;
    QStringList columns;
    bool keyed = false;
    if (SingleTableSource(plain.get(), &table, &columns)) {
        // The row ids come from the same statement with the row id put first in its column list.
        static const QRegularExpression head(QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)"), QRegularExpression::CaseInsensitiveOption);
        const auto match = head.match(text.sql);
        if (match.hasMatch()) {
            const QString withRowid = match.captured(0) + QStringLiteral("rowid AS \"sheld rowid\", ") + text.sql.mid(match.capturedEnd());
            try {
                Statement keyedStatement = PrepareStatement(workspace, withRowid, text, values);
                keyed = sqlite3_column_count(keyedStatement.get()) == sqlite3_column_count(plain.get()) + 1;
                if (keyed) Load(keyedStatement, true);
            } catch (const Error&) {
                keyed = false;   // not a plain one-table SELECT after all: read-only rows
                fields.clear();
                rows_.clear();
            }
        }
    }
    if (keyed) {
        writer.emplace(workspace, table, columns);
        updatable = !database->readOnly;
    } else {
        Load(plain, false);
    }
    GoTo(Nearest(0, 1));
    if (at_ < 0) bof = eof = true;
}

bool Dynaset::SingleTableSource(sqlite3_stmt* statement, QByteArray* table, QStringList* columns) const {
    const int count = sqlite3_column_count(statement);
    QString schema, tableName;
    for (int c = 0; c < count; ++c) {
        const char* columnSchema = sqlite3_column_database_name(statement, c);
        const char* columnTable = sqlite3_column_table_name(statement, c);
        const char* origin = sqlite3_column_origin_name(statement, c);
        if (!columnSchema || !columnTable || !origin) return false;
        if (c == 0) {
            schema = QString::fromUtf8(columnSchema);
            tableName = QString::fromUtf8(columnTable);
        } else if (schema != QString::fromUtf8(columnSchema) || tableName != QString::fromUtf8(columnTable)) {
            return false;
        }
        *columns << QString::fromUtf8(origin);
    }
    static const QRegularExpression grouped(QStringLiteral("\\bGROUP\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    if (count == 0 || grouped.match(QString::fromUtf8(sqlite3_sql(statement))).hasMatch()) return false;
    *table = QuoteIdentifier(schema) + '.' + QuoteIdentifier(tableName);
    return true;
}

namespace {

// A column read straight from a table's field is Required and auto-increment as that field is defined.
void TakeFieldDefinition(sqlite3* db, sqlite3_stmt* statement, int column, FieldData* field) {
    const char* schema = sqlite3_column_database_name(statement, column);
    const char* table = sqlite3_column_table_name(statement, column);
    const char* origin = sqlite3_column_origin_name(statement, column);
    if (!schema || !table || !origin) return;   // an expression
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (sqlite3_table_column_metadata(db, schema, table, origin, nullptr, nullptr, &notNull, &primaryKey, &autoIncrement) != SQLITE_OK)
        return;
    field->required = notNull != 0;
    if (autoIncrement) field->attributes |= dbAutoIncrField;
}

}  // namespace

void Dynaset::Load(Statement& statement, bool withRowid) {
    sqlite3_stmt* raw = statement.get();
    const int first = withRowid ? 1 : 0;
    const int count = sqlite3_column_count(raw) - first;
    for (int c = 0; c < count; ++c) {
        const char* declared = sqlite3_column_decltype(raw, first + c);
        auto field = std::make_shared<FieldData>(
            FieldFromDeclaredType(QString::fromUtf8(sqlite3_column_name(raw, first + c)), QString::fromUtf8(declared ? declared : ""), false));
        TakeFieldDefinition(database->workspace->db, raw, first + c, field.get());
        fields << field;
    }
    while (statement.Step()) {
        RowData row;
        row.rowid = withRowid ? sqlite3_column_int64(raw, 0) : rows_.size() + 1;
        for (int c = 0; c < count; ++c) row.values << ReadValue(raw, first + c, fields[c]->type);
        rows_ << std::move(row);
    }
    gone_ = QList<bool>(rows_.size(), false);
    // Columns without a declared type (expressions) take the type of their first value.
    for (int c = 0; c < count; ++c) {
        if (fields[c]->type != 0) continue;
        fields[c]->type = dbText;
        for (const RowData& row : std::as_const(rows_)) {
            if (row.values[c].isNull()) continue;
            fields[c]->type = TypeOfStorage(row.values[c]);
            break;
        }
        fields[c]->size = fields[c]->type == dbText ? 255 : fields[c]->type == dbLong ? 4 : 8;
    }
}

int Dynaset::Nearest(int from, int step) const {
    for (int i = from; i >= 0 && i < rows_.size(); i += step)
        if (!gone_[i]) return i;
    return -1;
}

void Dynaset::GoTo(int position) {
    at_ = position;
    if (position >= 0) SetPosition(rows_[position]);
}

void Dynaset::CheckStep(int step) {
    CheckOpen();
    if (step > 0 ? eof : bof) ThrowNoCurrentRecord();
}

void Dynaset::MoveFirst() {
    CheckOpen();
    const int first = Nearest(0, 1);
    if (first < 0) {
        SetEnd(true);
        bof = true;
        ThrowNoCurrentRecord();
    }
    GoTo(first);
}

void Dynaset::MoveLast() {
    CheckOpen();
    const int last = Nearest(int(rows_.size()) - 1, -1);
    if (last < 0) {
        SetEnd(true);
        bof = true;
        ThrowNoCurrentRecord();
    }
    GoTo(last);
}

void Dynaset::Move(int rows) {
    CheckOpen();
    if (rows == 0) {
        RequireRow();
        return;
    }
    if (!hasRow && !deleted) ThrowNoCurrentRecord();
    const int step = rows > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(rows); ++i) {
        CheckStep(step);
        const int next = Nearest(at_ + step, step);
        if (next < 0) {
            SetEnd(step > 0);
            at_ = step > 0 ? int(rows_.size()) : -1;
            return;
        }
        GoTo(next);
    }
}

void Dynaset::MoveNext() {
    CheckStep(1);
    if (bof && !hasRow) at_ = -1;
    const int next = Nearest(at_ + 1, 1);
    if (next < 0) {
        const bool empty = Nearest(0, 1) < 0;
        SetEnd(true);
        at_ = int(rows_.size());
        if (empty) bof = true;
        return;
    }
    GoTo(next);
}

void Dynaset::MovePrevious() {
    CheckStep(-1);
    if (eof && !hasRow) at_ = int(rows_.size());
    const int previous = Nearest(at_ - 1, -1);
    if (previous < 0) {
        const bool empty = Nearest(0, 1) < 0;
        SetEnd(false);
        at_ = -1;
        if (empty) eof = true;
        return;
    }
    GoTo(previous);
}

long Dynaset::RecordCount() {
    CheckOpen();
    return long(std::count(gone_.begin(), gone_.end(), false));
}

void Dynaset::GoToRowid(qint64 rowid) {
    CheckOpen();
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].rowid == rowid && !gone_[i]) {
            GoTo(i);
            return;
        }
    }
    throw Error(errInvalidBookmark, QStringLiteral("Not a valid bookmark."));
}

void Dynaset::RowInserted(const RowData& row) {
    rows_ << row;
    gone_ << false;
}

void Dynaset::RowChanged(const RowData& row) {
    rows_[at_] = row;
    current = row;
}

void Dynaset::RowDeleted() { gone_[at_] = true; }

}  // namespace dao
