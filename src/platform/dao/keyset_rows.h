#pragma once
// The rows of a dynaset over one table: the row ids of the result in its order, read once at open (as runs of
// consecutive ids: a log in the order it was written costs next to nothing, any order at most 8 bytes a row),
// and the rows' values read by row id a window at a time. A window is read
// again once this program or another one has changed the file, so a row shows its latest values each time it
// is moved onto, and a row that another program deleted reads as deleted.
#include "platform/dao/dynaset_rows.h"

#include "platform/dao/file_change_counter.h"
#include "platform/dao/row_id_runs.h"

namespace dao {

class KeysetRows : public DynasetRows {
public:
    // `keyed` is the dynaset's statement giving the row id as its first column; it is read to its end here.
    // `schema` is the name (unquoted) of the database of `qualifiedTable`.
    KeysetRows(WorkspaceImpl* workspace, Statement& keyed, const QByteArray& schema, const QByteArray& qualifiedTable,
               const TableWriter& writer, QList<std::shared_ptr<FieldData>> fields);

    bool Has(qsizetype position) override { return position >= 0 && position < qsizetype(rowids_.size()); }
    qsizetype Size() override { return qsizetype(rowids_.size()); }
    std::optional<RowData> Read(qsizetype position, int direction) override;
    qsizetype PositionOf(qint64 rowid) override;
    void Append(qint64 rowid) override { rowids_.push_back(rowid); }
    qsizetype RowsHeld() const override { return window_.size(); }

private:
    bool WindowIsCurrent() const;
    void ReadWindow(qsizetype first);
    bool IsOneRun(qsizetype first, qsizetype count) const;

    WorkspaceImpl* workspace_;
    QList<std::shared_ptr<FieldData>> fields_;
    QByteArray windowSql_;      // the rows of a list of ids
    QByteArray windowRunSql_;   // the rows of a range of ids
    FileChangeCounter fileChanges_;
    RowIdRuns rowids_;

    qsizetype windowFirst_ = 0;
    QList<std::optional<RowData>> window_;   // rows windowFirst_, windowFirst_ + 1, ...
    quint64 windowStamp_ = 0;
    std::optional<quint32> windowFileChanges_;   // nothing when the window's rows may be older than the counter says
};

}  // namespace dao
