#include "platform/dao/forward_rows.h"

#include "platform/dao/error.h"
#include "platform/dao/read_watch.h"
#include "platform/dao/shared_text_reader.h"

#include <cstring>

namespace dao {

namespace {
// The first rows, kept from the open on: a page of the SQL console, so that its first page never runs the
// statement again.
constexpr qsizetype kHeadRows = 1000;
// A stretch is a page; reading on from the end of a stretch doubles the next, up to the most rows held, so that
// the first pages read on run the statement a few times.
constexpr qsizetype kStretchRows = 1000;
constexpr qsizetype kLongestStretch = 8000;
// Reading on from this row is taken for reading the whole result: it goes on from a snapshot, where the statement
// stays open, since running it again for every stretch would take time that grows with the square of the result's
// size. Before it, a page read on costs a short run, where a snapshot of large databases would take longer.
constexpr qsizetype kSnapshotFrom = kLongestStretch;
// On the snapshot, rows up to this many ahead are stepped over by the open statement; farther on, the statement
// starts again at the row wanted, passing over the rows before it without making them.
constexpr qsizetype kStepOver = kLongestStretch;

// On the snapshot, a result that SQLite sorts before its first row is kept whole in a table of the snapshot's own.
const QString kKeptResult = QStringLiteral("SELECT * FROM main.\"sheld result\"");

QString CountOf(const QString& sql) { return QStringLiteral("SELECT count(*) FROM (\n%1\n)").arg(sql); }

QString RowsOf(const QString& sql, qsizetype count, qsizetype first) {
    return QStringLiteral("SELECT * FROM (\n%1\n) LIMIT %2 OFFSET %3").arg(sql).arg(count).arg(first);
}
}  // namespace

ForwardRows::ForwardRows(WorkspaceImpl* workspace, jet::Translation text, ParameterValues values, Statement& statement,
                         QList<std::shared_ptr<FieldData>> fields, bool countNow)
    : workspace_(workspace), text_(std::move(text)), values_(std::move(values)) {
    for (const auto& field : std::as_const(fields)) readTypes_ << field->type;
    if (!ReadShort([&] { ReadRows(statement, 0, kHeadRows, head_); })) ReadOnSnapshot([&] { ReadFromSnapshot(0, kHeadRows, head_); });
    if (head_.size() < kHeadRows) count_ = head_.size();
    else if (countNow) Count();
    for (qsizetype c = 0; c < fields.size(); ++c) {
        FieldData& field = *fields[c];
        if (field.type != 0) continue;
        field.type = dbText;
        for (const RowData& row : std::as_const(head_)) {
            if (row.values[c].isNull()) continue;
            field.type = TypeOfStorage(row.values[c]);
            break;
        }
        field.size = field.type == dbText ? 255 : field.type == dbLong ? 4 : 8;
    }
}

void ForwardRows::ReadRows(Statement& statement, qsizetype first, qsizetype count, QList<RowData>& rows) const {
    // The list keeps its storage from one stretch to the next: a stretch of thousands of rows allocated afresh
    // each time made the allocator gather up every small block that the rows before it freed.
    rows.clear();
    rows.reserve(count);
    SharedTextReader values(readTypes_);
    try {
        while (rows.size() < count && statement.Step()) {
            RowData row;
            row.rowid = first + rows.size() + 1;
            row.values.reserve(readTypes_.size());
            for (qsizetype c = 0; c < readTypes_.size(); ++c) row.values << values.Read(statement.get(), int(c));
            rows << std::move(row);
        }
    } catch (...) {
        rows.clear();   // a read stopped part way holds nothing
        throw;
    }
}

template <class Work> bool ForwardRows::ReadShort(Work&& read) {
    if (snapshot_) return false;
    if (workspace_->InTransaction()) {
        read();
        return true;
    }
    {
        const ShortRead limit(workspace_->db);
        try {
            read();
            return true;
        } catch (const Error&) {
            if (!limit.Overran()) throw;
        }
    }
    TakeSnapshot();
    return false;
}

template <class Work> void ForwardRows::ReadOnSnapshot(Work&& read) {
    if (!snapshot_) TakeSnapshot();
    const LongRead watch(snapshot_->db());
    try {
        if (snapshotSql_.isEmpty()) KeepSortedResult();
        read();
    } catch (const Error&) {
        cursor_.reset();   // stopped part way
        watch.RaiseIfCancelled();
        throw;
    }
}

bool ForwardRows::CanSnapshot() const {
    // The snapshot is read through the workspace's connection, which cannot copy a file it is writing.
    return sqlite3_txn_state(workspace_->db, nullptr) != SQLITE_TXN_WRITE;
}

void ForwardRows::TakeSnapshot() {
    snapshot_ = std::make_unique<DatabaseSnapshot>(workspace_, text_.sql);
    snapshotSql_.clear();
}

bool ForwardRows::SortsBeforeFirstRow() const {
    Statement program = snapshot_->Prepare(QStringLiteral("EXPLAIN ") + text_.sql, text_, values_);
    while (program.Step()) {
        const auto opcode = reinterpret_cast<const char*>(sqlite3_column_text(program.get(), 1));
        if (opcode && std::strcmp(opcode, "SorterOpen") == 0) return true;
    }
    return false;
}

// A result that SQLite sorts before its first row (a grouping without an index, an ORDER BY) costs a whole run of
// the statement for its count and again for every read that starts it afresh (the last page, a read on after the
// count): kept whole once, in one run, it is counted and read from anywhere at the cost of reading the rows. Any
// other result is read from the statement itself, which passes over the rows before the one wanted without making
// them (a join of millions of rows is counted in a fraction of the time it would take to keep it).
void ForwardRows::KeepSortedResult() {
    if (SortsBeforeFirstRow()) {
        snapshot_->Prepare(QStringLiteral("CREATE TABLE main.\"sheld result\" AS ") + text_.sql, text_, values_).Run();
        snapshotSql_ = kKeptResult;
    } else {
        snapshotSql_ = text_.sql;
    }
}

void ForwardRows::ReadStretch(qsizetype position, int direction) {
    const qsizetype readTo = stretch_.isEmpty() ? head_.size() : stretchFirst_ + stretch_.size();
    const bool readingOn = position == readTo && direction > 0;
    const qsizetype length = readingOn ? std::clamp<qsizetype>(2 * stretch_.size(), kStretchRows, kLongestStretch) : kStretchRows;
    // The head is never read again: a stretch starts after it.
    const qsizetype first = std::max(head_.size(), direction > 0 ? position : position - length + 1);
    stretch_.clear();   // before the next is read: no more than one stretch is ever held
    stretchFirst_ = first;
    const bool wholeRead = readingOn && position >= kSnapshotFrom && CanSnapshot();
    if (wholeRead || !ReadShort([&] {
            Statement statement = PrepareStatement(workspace_, RowsOf(text_.sql, length, first), text_, values_);
            ReadRows(statement, first, length, stretch_);
        }))
        ReadOnSnapshot([&] { ReadFromSnapshot(first, length, stretch_); });
    // A short stretch ends the result; so does an empty one that follows the rows read before.
    if (stretch_.size() < length && (!stretch_.isEmpty() || readingOn)) count_ = first + stretch_.size();
}

void ForwardRows::ReadFromSnapshot(qsizetype first, qsizetype count, QList<RowData>& rows) {
    rows.clear();
    if (!cursor_ || first < cursorAt_ || first - cursorAt_ > kStepOver) {
        cursor_.reset();
        cursor_.emplace(snapshot_->Prepare(RowsOf(snapshotSql_, -1, first), text_, values_));
        cursorAt_ = first;
    }
    for (; cursorAt_ < first; ++cursorAt_) {
        if (!cursor_->Step()) {
            cursor_.reset();   // at its end: stepped again, it would start over
            return;
        }
    }
    ReadRows(*cursor_, first, count, rows);
    cursorAt_ += rows.size();
    if (rows.size() < count) cursor_.reset();
}

bool ForwardRows::Has(qsizetype position) {
    if (position < 0) return false;
    if (position < head_.size() || InStretch(position)) return true;
    if (count_) return position < *count_;
    ReadStretch(position, 1);
    return InStretch(position);
}

qsizetype ForwardRows::Count() {
    if (!count_) {
        qsizetype counted = 0;
        const auto count = [&](sqlite3* db, const QString& sql) {
            Statement statement = PrepareStatement(db, CountOf(sql), text_, values_);
            statement.Step();
            counted = sqlite3_column_int64(statement.get(), 0);
        };
        if (!ReadShort([&] { count(workspace_->db, text_.sql); })) ReadOnSnapshot([&] { count(snapshot_->db(), snapshotSql_); });
        // The rows kept from the open are read whatever changed since.
        count_ = std::max(counted, head_.size());
    }
    return *count_;
}

std::optional<RowData> ForwardRows::Read(qsizetype position, int direction) {
    if (position < head_.size()) return head_[position];
    if (!InStretch(position)) ReadStretch(position, direction);
    if (!InStretch(position)) return std::nullopt;   // the result shrank since it was counted
    return stretch_[position - stretchFirst_];
}

}  // namespace dao
