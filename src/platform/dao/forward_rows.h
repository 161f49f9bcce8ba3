#pragma once
// The rows of a result without row ids (aggregates, DISTINCT, UNION, joins): read forward by position, never
// held whole in memory. The first rows are kept from the open on, and the rows around the last position asked for
// are read as one stretch, by running the statement again from that position (SQLite passes over the rows before
// it without making them), so no statement stays open between calls and memory is bounded whatever the result's
// size. Reading on past the first stretches is taken for reading the whole result: the rest is then copied to a
// file on disk in one more run of the statement and read from there, so that a whole forward read runs the
// statement a few times whatever the result's size, not once for every stretch; from then on the rows read are
// those copied, so that rows another program deletes no longer move the rest under the reader. The row count is counted in the
// open's own run where the dynaset asks for it then, else by a second statement when it is first asked for.
#include "platform/dao/dynaset_rows.h"
#include "platform/dao/result_on_disk.h"
#include "platform/dao/statement_execution.h"

#include <memory>

namespace dao {

class ForwardRows : public DynasetRows {
public:
    // `statement` is the dynaset's statement, freshly prepared: its first rows are read here, and a field without
    // a declared type (an expression) takes the type of its first value among them. With `countNow`, the rest of
    // the statement's rows are counted here too, without being read.
    ForwardRows(WorkspaceImpl* workspace, jet::Translation text, ParameterValues values, Statement& statement,
                QList<std::shared_ptr<FieldData>> fields, bool countNow);

    bool Has(qsizetype position) override;
    qsizetype Size() override { return Count(); }
    qsizetype Count() override;
    std::optional<RowData> Read(qsizetype position, int direction) override;
    // Row numbers from 1 serve as row ids (bookmarks).
    qsizetype PositionOf(qint64 rowid) override { return rowid >= 1 && Has(qsizetype(rowid - 1)) ? qsizetype(rowid - 1) : -1; }
    std::optional<qint64> RowidBeforeReading(qsizetype position) const override { return position + 1; }
    void Append(qint64) override {}   // read-only
    qsizetype RowsHeld() const override { return head_.size() + stretch_.size(); }

private:
    QList<RowData> ReadRows(Statement& statement, qsizetype first, qsizetype count) const;
    void ReadStretch(qsizetype position, int direction);   // the stretch of rows around `position`
    void CopyToDisk();   // the rows after the head, read from here on from the copy
    bool InStretch(qsizetype position) const { return position >= stretchFirst_ && position < stretchFirst_ + stretch_.size(); }

    WorkspaceImpl* workspace_;
    jet::Translation text_;
    ParameterValues values_;
    QList<int> readTypes_;   // the declared types; 0 reads a value by its storage class
    QList<RowData> head_;   // the first rows
    qsizetype stretchFirst_ = 0;
    QList<RowData> stretch_;   // rows stretchFirst_, stretchFirst_ + 1, ...
    std::optional<qsizetype> count_;   // known once counted, or once a read found the end
    std::unique_ptr<ResultOnDisk> onDisk_;   // rows head_.size(), head_.size() + 1, ... once copied
};

}  // namespace dao
