#pragma once
// The rows of a result without row ids (aggregates, DISTINCT, UNION, joins): read forward by position, never
// held whole in memory. The first rows are kept from the open on, and the rows around the last position asked for
// are read as one stretch.
//
// While a statement reads the shared databases, other programs' commits to them wait, so no read of them may take
// long: each runs the statement afresh from the position wanted (SQLite passes over the rows before it without
// making them) under a short time limit, the count is SQLite's own count(*) over the statement, and no statement
// stays open between calls. A read that runs past the limit, and reading on past the first stretches (a report's
// walk, paging on and on), go to a private snapshot of the databases instead: there the statement stays open and is
// read on as far as asked, so a whole read runs it about once whatever the result's size, and a long step tells the
// program how it goes and can be cancelled. A result that SQLite sorts before its first row is kept whole on the
// snapshot, in one run of its statement, so that its count, its last page and a read on cost no run of their own.
// From the snapshot on, the rows read are those of the snapshot, so rows another program deletes no longer move the
// rest under the reader.
#include "platform/dao/database_snapshot.h"
#include "platform/dao/dynaset_rows.h"
#include "platform/dao/statement_execution.h"

#include <memory>

namespace dao {

class ForwardRows : public DynasetRows {
public:
    // `statement` is the dynaset's statement, freshly prepared: its first rows are read here, and a field without
    // a declared type (an expression) takes the type of its first value among them. With `countNow`, the result is
    // counted here too.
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
    // Rows from `first` read into `rows`, in place of those it held.
    void ReadRows(Statement& statement, qsizetype first, qsizetype count, QList<RowData>& rows) const;
    // Runs `read` on the shared databases under the short-read limit; false when it ran too long and was stopped
    // (the snapshot is then there for it). Inside a transaction, which holds the files for its step anyway, the
    // read runs to its end.
    template <class Work> bool ReadShort(Work&& read);
    // Runs `read` on the snapshot, telling the program how it goes; ReadCancelled when the program stops it.
    template <class Work> void ReadOnSnapshot(Work&& read);
    bool CanSnapshot() const;
    void TakeSnapshot();
    bool SortsBeforeFirstRow() const;   // SQLite's program for the statement sorts its rows
    void KeepSortedResult();   // decides snapshotSql_
    void ReadStretch(qsizetype position, int direction);   // the stretch of rows around `position`
    void ReadFromSnapshot(qsizetype first, qsizetype count, QList<RowData>& rows);
    bool InStretch(qsizetype position) const { return position >= stretchFirst_ && position < stretchFirst_ + stretch_.size(); }

    WorkspaceImpl* workspace_;
    jet::Translation text_;
    ParameterValues values_;
    QList<int> readTypes_;   // the declared types; 0 reads a value by its storage class
    QList<RowData> head_;   // the first rows
    qsizetype stretchFirst_ = 0;
    QList<RowData> stretch_;   // rows stretchFirst_, stretchFirst_ + 1, ...
    std::optional<qsizetype> count_;   // known once counted, or once a read found the end
    std::unique_ptr<DatabaseSnapshot> snapshot_;
    QString snapshotSql_;   // what the snapshot reads: the statement, or the result kept whole; empty until decided
    std::optional<Statement> cursor_;   // on the snapshot: the result, read on to row cursorAt_
    qsizetype cursorAt_ = 0;
};

}  // namespace dao
