#include "platform/dao/keyset_rows.h"

#include <QHash>
#include <algorithm>

namespace dao {

namespace {
// Rows read by one statement: a page of the log viewer or the SQL console.
constexpr int kWindowRows = 100;
}

KeysetRows::KeysetRows(WorkspaceImpl* workspace, Statement& keyed, const QByteArray& schema, const QByteArray& qualifiedTable,
                       const TableWriter& writer, QList<std::shared_ptr<FieldData>> fields)
    : workspace_(workspace), fields_(std::move(fields)), fileChanges_(workspace->db, schema.constData()) {
    windowSql_ = "SELECT " + writer.SelectList() + " FROM " + qualifiedTable + " WHERE rowid IN (?";
    for (int i = 1; i < kWindowRows; ++i) windowSql_ += ", ?";
    windowSql_ += ')';
    windowRunSql_ = "SELECT " + writer.SelectList() + " FROM " + qualifiedTable + " WHERE rowid BETWEEN ?1 AND ?2";
    while (keyed.Step()) rowids_.push_back(sqlite3_column_int64(keyed.get(), 0));
}

// A window of row ids that follow one another (a log read in the order it was written) is read as one stretch of the
// table, where a list of ids is looked up one id at a time.
bool KeysetRows::IsOneRun(qsizetype first, qsizetype count) const {
    for (qsizetype i = 1; i < count; ++i)
        if (rowids_[first + i] != rowids_[first] + i) return false;
    return count > 0;
}

// Looked at every time a row is moved onto, so that another program's change shows at once: the file's counter is
// read from memory, which spares a whole read of a large result a lock at every row.
bool KeysetRows::WindowIsCurrent() const {
    return windowStamp_ == workspace_->DataStamp() && windowFileChanges_ && windowFileChanges_ == fileChanges_.Read();
}

void KeysetRows::ReadWindow(qsizetype first) {
    // The counter is read before the rows and again after them: a commit in between (or a writer's rollback, which
    // can take the counter back) leaves the two different, and the window is read again at the next move.
    windowStamp_ = workspace_->DataStamp();
    const std::optional<quint32> before = fileChanges_.Read();
    const qsizetype count = std::min<qsizetype>(kWindowRows, Size() - first);
    const bool oneRun = IsOneRun(first, count);
    Statement select = workspace_->Prepare(oneRun ? windowRunSql_ : windowSql_);
    if (oneRun) {
        select.BindNumber(1, rowids_[first]);
        select.BindNumber(2, rowids_[first + count - 1]);
    } else {
        for (int i = 0; i < kWindowRows; ++i) select.Bind(i + 1, i < count ? QVariant(rowids_[first + i]) : QVariant());
    }
    QHash<qint64, RowData> found;
    found.reserve(count);
    while (select.Step()) {
        RowData row = ReadRow(select.get(), fields_);
        found.insert(row.rowid, std::move(row));
    }
    window_.clear();
    window_.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const auto row = found.constFind(rowids_[first + i]);
        window_ << (row == found.cend() ? std::nullopt : std::optional<RowData>(*row));
    }
    windowFirst_ = first;
    const std::optional<quint32> after = fileChanges_.Read();
    windowFileChanges_ = before == after ? before : std::nullopt;
}

std::optional<RowData> KeysetRows::Read(qsizetype position, int direction) {
    const bool inWindow = position >= windowFirst_ && position < windowFirst_ + window_.size();
    if (!inWindow || !WindowIsCurrent()) ReadWindow(direction < 0 ? std::max<qsizetype>(0, position - kWindowRows + 1) : position);
    return window_[position - windowFirst_];
}

qsizetype KeysetRows::PositionOf(qint64 rowid) {
    return rowids_.indexOf(rowid);
}

}  // namespace dao
