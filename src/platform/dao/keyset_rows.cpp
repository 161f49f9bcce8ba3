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
    : workspace_(workspace), fields_(std::move(fields)) {
    windowSql_ = "SELECT " + writer.SelectList() + " FROM " + qualifiedTable + " WHERE rowid IN (?";
    for (int i = 1; i < kWindowRows; ++i) windowSql_ += ", ?";
    windowSql_ += ')';
    dataVersionSql_ = "PRAGMA " + schema + ".data_version";
    while (keyed.Step()) rowids_.push_back(sqlite3_column_int64(keyed.get(), 0));
}

qint64 KeysetRows::DataVersion() const {
    Statement version = workspace_->Prepare(dataVersionSql_);
    version.Step();
    return sqlite3_column_int64(version.get(), 0);
}

bool KeysetRows::WindowIsCurrent() const {
    return windowStamp_ == workspace_->DataStamp() && windowVersion_ == DataVersion();
}

void KeysetRows::ReadWindow(qsizetype first) {
    // The version is taken before the rows: a change committed in between reads the window again once more
    // rather than never.
    windowStamp_ = workspace_->DataStamp();
    windowVersion_ = DataVersion();
    const qsizetype count = std::min<qsizetype>(kWindowRows, Size() - first);
    Statement select = workspace_->Prepare(windowSql_);
    for (int i = 0; i < kWindowRows; ++i) select.Bind(i + 1, i < count ? QVariant(rowids_[first + i]) : QVariant());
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
