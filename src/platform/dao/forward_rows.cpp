#include "platform/dao/forward_rows.h"

namespace dao {

namespace {
// The first rows, kept from the open on: a page of the SQL console, so that its first page never runs the
// statement again.
constexpr qsizetype kHeadRows = 1000;
// A stretch is a page; reading on from the end of a stretch doubles the next, up to the most rows held, so that
// the first pages read on run the statement a few times.
constexpr qsizetype kStretchRows = 1000;
constexpr qsizetype kLongestStretch = 8000;
// Reading on from this row is taken for reading the whole result (a report's walk, paging on and on in the SQL
// console): the rest is copied to disk in one run, where running the statement again for every stretch would take
// time that grows with the square of the result's size. Before it, a page read on costs a short run, where a copy
// of a large join would take far longer. (Copying in the count at the open would slow every first page as much.)
constexpr qsizetype kCopyFrom = kLongestStretch;
}

ForwardRows::ForwardRows(WorkspaceImpl* workspace, jet::Translation text, ParameterValues values, Statement& statement,
                         QList<std::shared_ptr<FieldData>> fields, bool countNow)
    : workspace_(workspace), text_(std::move(text)), values_(std::move(values)) {
    for (const auto& field : std::as_const(fields)) readTypes_ << field->type;
    head_ = ReadRows(statement, 0, kHeadRows);
    if (head_.size() < kHeadRows) {
        count_ = head_.size();
    } else if (countNow) {
        qsizetype count = head_.size();
        while (statement.Step()) ++count;
        count_ = count;
    }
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

QList<RowData> ForwardRows::ReadRows(Statement& statement, qsizetype first, qsizetype count) const {
    QList<RowData> rows;
    rows.reserve(count);
    while (rows.size() < count && statement.Step()) {
        RowData row;
        row.rowid = first + rows.size() + 1;
        row.values.reserve(readTypes_.size());
        for (qsizetype c = 0; c < readTypes_.size(); ++c) row.values << ReadValue(statement.get(), int(c), readTypes_[c]);
        rows << std::move(row);
    }
    return rows;
}

void ForwardRows::ReadStretch(qsizetype position, int direction) {
    const qsizetype readTo = stretch_.isEmpty() ? head_.size() : stretchFirst_ + stretch_.size();
    const bool readingOn = position == readTo && direction > 0;
    const qsizetype length = readingOn ? std::clamp<qsizetype>(2 * stretch_.size(), kStretchRows, kLongestStretch) : kStretchRows;
    if (readingOn && position >= kCopyFrom && !onDisk_) CopyToDisk();
    qsizetype first = direction > 0 ? position : std::max<qsizetype>(0, position - length + 1);
    if (onDisk_) first = std::max(first, head_.size());
    stretch_.clear();   // before the next is read: no more than one stretch is ever held
    stretchFirst_ = first;
    if (onDisk_) {
        Statement copied = onDisk_->RowsFrom(first - head_.size());
        stretch_ = ReadRows(copied, first, length);
        return;
    }
    Statement statement = PrepareStatement(
        workspace_, QStringLiteral("SELECT * FROM (\n%1\n) LIMIT %2 OFFSET %3").arg(text_.sql).arg(length).arg(first), text_, values_);
    stretch_ = ReadRows(statement, first, length);
    // A short stretch ends the result; so does an empty one that follows the rows read before.
    if (stretch_.size() < length && (!stretch_.isEmpty() || readingOn)) count_ = first + stretch_.size();
}

void ForwardRows::CopyToDisk() {
    Statement statement = PrepareStatement(
        workspace_, QStringLiteral("SELECT * FROM (\n%1\n) LIMIT -1 OFFSET %2").arg(text_.sql).arg(head_.size()), text_, values_);
    onDisk_ = std::make_unique<ResultOnDisk>(statement);
    // The copy is the result from now on: reads agree with the count whatever changed since it was counted.
    count_ = head_.size() + onDisk_->Size();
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
        Statement statement = PrepareStatement(workspace_, QStringLiteral("SELECT count(*) FROM (\n%1\n)").arg(text_.sql), text_, values_);
        statement.Step();
        count_ = sqlite3_column_int64(statement.get(), 0);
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
