/*
 * Runs a translated SELECT as a recordset that moves by row position. The constructor picks the
 * row source: a result drawn from one table is keyed by row id and gets a writer, anything else is
 * read through ForwardRows without one. Moves find a target position with Nearest or Skip and hand
 * it to GoTo, which may set just the row id and leave the values to PlaceOf. Rows deleted through
 * the recordset keep their positions and are listed in removed_, which moves and counts must take
 * into account.
 */
#include "platform/dao/dynaset.h"

#include "platform/dao/error.h"
#include "platform/dao/forward_rows.h"
#include "platform/dao/keyset_rows.h"
#include "platform/dao/sql_identifier.h"

#include <QRegularExpression>

namespace dao {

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

// The fields of a result, from column `first` on.
QList<std::shared_ptr<FieldData>> ResultFields(sqlite3* db, sqlite3_stmt* statement, int first) {
    QList<std::shared_ptr<FieldData>> fields;
    for (int c = first; c < sqlite3_column_count(statement); ++c) {
        const char* declared = sqlite3_column_decltype(statement, c);
        auto field = std::make_shared<FieldData>(
            FieldFromDeclaredType(QString::fromUtf8(sqlite3_column_name(statement, c)), QString::fromUtf8(declared ? declared : ""), false));
        TakeFieldDefinition(db, statement, c, field.get());
        fields << field;
    }
    return fields;
}

// Columns without a declared type (expressions) that hold dates computed from dates become Date fields; a column
// counted from the end is given as -1, -2, ...
void TypeComputedDates(const QList<std::shared_ptr<FieldData>>& fields, const QList<int>& dateColumns) {
    for (const int column : dateColumns) {
        // With five fields, -1 becomes 4, the last one; -6 becomes -1 and is passed over, as is a
        // column that already has a type.
        const qsizetype at = column < 0 ? fields.size() + column : column;
        if (at < 0 || at >= fields.size() || fields[at]->type != 0) continue;
        fields[at]->type = dbDate;
        fields[at]->size = 8;
    }
}

// Gives nothing instead of raising, for statements the constructor builds itself and can do
// without.
std::optional<Statement> TryPrepare(WorkspaceImpl* workspace, const QString& sql, const jet::Translation& text, const ParameterValues& values) {
    try {
        return PrepareStatement(workspace, sql, text, values);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

Dynaset::Dynaset(std::shared_ptr<DatabaseImpl> db, QString recordsetName, const jet::Translation& text, const ParameterValues& values,
                 ComputedDates computedDates, Counting counting) {
    database = std::move(db);
    name = std::move(recordsetName);
    database->CheckOpen();
    WorkspaceImpl* workspace = database->workspace;
    // Prepared as given before any variant is tried, so an error in the caller's own statement is
    // raised here and not swallowed by TryPrepare.
    Statement plain = PrepareStatement(workspace, text.sql, text, values);
    if (!sqlite3_stmt_readonly(plain.get())) ThrowNotSupported();
    QByteArray schema, table;
    QStringList columns;
    if (SingleTableSource(plain.get(), &schema, &table, &columns)) {
        // The row ids come from the same statement with the row id put first in its column list.
        static const QRegularExpression head(QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)"), QRegularExpression::CaseInsensitiveOption);
        // SELECT Title FROM Books becomes SELECT rowid AS "sheld rowid", Title FROM Books.
        // DISTINCT is kept out because a row id in front would make every row different; a
        // statement that starts with WITH does not match either.
        const auto match = head.match(text.sql);
        if (match.hasMatch()) {
            const QString rowidColumn = QString::fromUtf8(QuoteIdentifier(QStringLiteral("sheld rowid")));
            const QString withRowid =
                match.captured(0) + QStringLiteral("rowid AS ") + rowidColumn + QStringLiteral(", ") + text.sql.mid(match.capturedEnd());
            // Not a plain one-table SELECT after all when that fails: read-only rows. Nor is a SELECT from a
            // subquery, whose fields are a table's but whose rows have no row id (SQLite gives Null).
            std::optional<Statement> keyed = TryPrepare(workspace, withRowid, text, values);
            if (keyed && sqlite3_column_count(keyed->get()) == sqlite3_column_count(plain.get()) + 1
                && sqlite3_column_table_name(keyed->get(), 0) != nullptr) {
                // Starts at column 1 to leave out the added row id, so field numbers agree with
                // the caller's own column list.
                fields = ResultFields(workspace->db, keyed->get(), 1);
                // The writer must exist before the rows are made, as KeysetRows is given a
                // reference to it.
                writer.emplace(workspace, table, columns);
                updatable = !database->readOnly;
                // Selecting the row ids alone spares SQLite reading the other columns (an index may hold them all).
                std::optional<Statement> rowids =
                    TryPrepare(workspace, QStringLiteral("SELECT ") + rowidColumn + QStringLiteral(" FROM (\n") + withRowid + QStringLiteral("\n)"), text, values);
                // Both statements have the row id in column 0, so the wider one can stand in when
                // the narrow one does not prepare.
                rows_ = std::make_unique<KeysetRows>(workspace, rowids ? *rowids : *keyed, schema, table, *writer, fields);
            }
        }
    }
    // Joins, computed columns, grouped results and sources without a row id end up here, where
    // updatable is not set and no writer is made.
    if (!rows_) {
        fields = ResultFields(workspace->db, plain.get(), 0);
        if (computedDates == ComputedDates::AsDates) TypeComputedDates(fields, text.dateColumns);
        rows_ = std::make_unique<ForwardRows>(workspace, text, values, plain, fields, counting == Counting::AtOpen);
    }
    // A new recordset stands on its first row; an empty result has bof and eof both set and raises
    // nothing.
    const qsizetype first = Nearest(0, 1);
    if (first < 0) bof = eof = true;
    else GoTo(first, 1);
}

// True when each result column is a plain column of one and the same table. A single expression,
// as in SELECT Title, Price * 2, is enough for false. The column list may be partly filled by
// then, so use it after true alone.
bool Dynaset::SingleTableSource(sqlite3_stmt* statement, QByteArray* schema, QByteArray* table, QStringList* columns) const {
    const int count = sqlite3_column_count(statement);
    QString schemaName, tableName;
    for (int c = 0; c < count; ++c) {
        const char* columnSchema = sqlite3_column_database_name(statement, c);
        const char* columnTable = sqlite3_column_table_name(statement, c);
        const char* origin = sqlite3_column_origin_name(statement, c);
        if (!columnSchema || !columnTable || !origin) return false;
        if (c == 0) {
            schemaName = QString::fromUtf8(columnSchema);
            tableName = QString::fromUtf8(columnTable);
        } else if (schemaName != QString::fromUtf8(columnSchema) || tableName != QString::fromUtf8(columnTable)) {
            return false;
        }
        *columns << QString::fromUtf8(origin);
    }
    static const QRegularExpression grouped(QStringLiteral("\\bGROUP\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    // A grouped row stands for several table rows even when its columns are plain, so it has no
    // single row id to write to. The whole text is searched, so grouping inside a subquery counts
    // as well.
    if (count == 0 || grouped.match(QString::fromUtf8(sqlite3_sql(statement))).hasMatch()) return false;
    *schema = schemaName.toUtf8();
    *table = QuoteIdentifier(schemaName) + '.' + QuoteIdentifier(tableName);
    return true;
}

qsizetype Dynaset::Skip(qsizetype from, qsizetype count, int step) {
    // With nothing removed the target is plain arithmetic, which spares walking over the rows
    // between.
    if (removed_.isEmpty()) {
        const qsizetype target = from + count * step;
        return rows_->Has(target) ? target : -1;
    }
    // Removed positions are stepped over without being counted: from 2, two rows forward with 3
    // removed, the walk passes 3, counts 4 and 5, and returns 5.
    qsizetype at = from;
    for (qsizetype left = count; left > 0;) {
        at += step;
        if (!rows_->Has(at)) return -1;
        if (!removed_.contains(at)) --left;
    }
    return at;
}

// A row that another program deleted is moved onto as a deleted row: reading its fields raises RecordDeleted.
void Dynaset::GoTo(qsizetype position, int step) {
    at_ = position;
    // Cleared first, so that a read put off for the previous row is not carried out for this one.
    unreadStep_ = 0;
    // When the row id is known in advance, the row becomes current with no values yet, and a
    // non-zero unreadStep_ tells PlaceOf that the read is still owed and in which direction.
    if (const std::optional<qint64> rowid = rows_->RowidBeforeReading(position)) {
        SetPosition(RowData{*rowid, {}});
        unreadStep_ = step;
        return;
    }
    if (const std::optional<RowData> row = rows_->Read(position, step)) {
        SetPosition(*row);
        return;
    }
    LeaveRow();
    hasRow = false;
    deleted = true;
    // Neither end is set, so the caller can still move on from the deleted row in both directions.
    bof = eof = false;
}

// Carries out the read that GoTo put off, once per positioning, and returns the column number
// unchanged.
int Dynaset::PlaceOf(int column) {
    if (unreadStep_ != 0) {
        const int step = std::exchange(unreadStep_, 0);
        const std::optional<RowData> row = rows_->Read(at_, step);
        if (!row) {   // gone since the result was counted
            hasRow = false;
            deleted = true;
            ThrowRecordDeleted();
        }
        current = *row;
    }
    return column;
}

void Dynaset::ReachEnd(bool atEof) {
    const bool empty = Nearest(0, 1) < 0;
    SetEnd(atEof);
    // One place outside the rows, so that a step back lands on a real one: with 10 rows at_
    // becomes 10, and MovePrevious looks from 9.
    at_ = atEof ? rows_->Size() : -1;
    if (empty) bof = eof = true;
}

void Dynaset::CheckStep(int step) {
    CheckOpen();
    // Stepping off the last row just sets eof; it is the next step in that direction that raises.
    if (step > 0 ? eof : bof) ThrowNoCurrentRecord();
}

void Dynaset::MoveFirst() {
    CheckOpen();
    const qsizetype first = Nearest(0, 1);
    if (first < 0) {
        // The end state is set before raising, so a caller that catches the error finds bof and
        // eof both true.
        ReachEnd(true);
        ThrowNoCurrentRecord();
    }
    GoTo(first, 1);
}

void Dynaset::MoveLast() {
    CheckOpen();
    const qsizetype last = Nearest(rows_->Size() - 1, -1);
    if (last < 0) {
        ReachEnd(true);
        ThrowNoCurrentRecord();
    }
    GoTo(last, -1);
}

void Dynaset::Move(int rows) {
    CheckOpen();
    if (rows == 0) {
        RequireRow();
        GoTo(at_, 1);   // read again
        return;
    }
    // A deleted row has no values but still has a position to count from, so moving off it is
    // allowed.
    if (!hasRow && !deleted) ThrowNoCurrentRecord();
    const int step = rows > 0 ? 1 : -1;
    CheckStep(step);
    const qsizetype target = Skip(at_, std::abs(qsizetype(rows)), step);
    // Overshooting is no error: Move(5) from position 7 of 10 finds no row 12 and stops at eof
    // with at_ at 10.
    if (target < 0) {
        SetEnd(step > 0);
        at_ = step > 0 ? rows_->Size() : -1;
        return;
    }
    GoTo(target, step);
}

void Dynaset::MoveNext() {
    CheckStep(1);
    // Before the first row the search must start at position 0, whatever at_ was left at.
    if (bof && !hasRow) at_ = -1;
    const qsizetype next = Nearest(at_ + 1, 1);
    if (next < 0) return ReachEnd(true);
    GoTo(next, 1);
}

void Dynaset::MovePrevious() {
    CheckStep(-1);
    if (eof && !hasRow) at_ = rows_->Size();
    const qsizetype previous = Nearest(at_ - 1, -1);
    if (previous < 0) return ReachEnd(false);
    GoTo(previous, -1);
}

long Dynaset::RecordCount() {
    CheckOpen();
    // The row source still counts rows deleted here, so they are subtracted: 10 rows with 2
    // removed give 8.
    return long(rows_->Count() - removed_.size());
}

void Dynaset::GoToRowid(qint64 rowid) {
    CheckOpen();
    const qsizetype position = rows_->PositionOf(rowid);
    // A row deleted through this recordset still has a position, so it has to be refused
    // separately.
    if (position < 0 || removed_.contains(position)) Raise(catalogue::InvalidBookmark);
    GoTo(position, 1);
}

// The new row goes in by its row id, without its values.
void Dynaset::RowInserted(const RowData& row) { rows_->Append(row.rowid); }

// The position is marked and not taken out, so other rows keep theirs and the next move starts
// from at_ as before. It must run while at_ is still on the deleted row.
void Dynaset::RowDeleted() { removed_.insert(at_); }

}  // namespace dao
