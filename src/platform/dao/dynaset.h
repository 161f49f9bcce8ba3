#pragma once
// Dynaset: the result of a query. Where every column comes from one table, the result is a keyset of that
// table's row ids whose rows are read in windows, and can be edited and deleted; otherwise it is read forward
// as far as it is moved, and its rows are read-only values.
#include "platform/dao/dynaset_rows.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/statement_execution.h"

#include <QSet>

namespace dao {

class Dynaset : public RecordsetImpl {
public:
    // With computedDates, the result columns the translation found to hold computed dates (Translation::dateColumns)
    // read as dates where SQLite gives them no type: the old engine's typing of users' statements.
    enum class ComputedDates { AsNumbers, AsDates };
    // With AtOpen, a result read forward is counted as it is opened, in the same run of its statement that reads
    // its first rows: for windows that show the count at once (the report writer, the SQL console), where counting
    // when asked would run the statement (a grouping, a join) twice.
    enum class Counting { WhenAsked, AtOpen };
    Dynaset(std::shared_ptr<DatabaseImpl> database, QString name, const jet::Translation& text, const ParameterValues& values,
            ComputedDates computedDates = ComputedDates::AsNumbers, Counting counting = Counting::WhenAsked);

    int Type() const override { return dbOpenDynaset; }
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    void Move(int rows) override;
    long RecordCount() override;
    qsizetype RowsHeld() const override { return rows_->RowsHeld(); }
    int PlaceOf(int column) override;
    void GoToRowid(qint64 rowid) override;
    void RowInserted(const RowData& row) override;
    void RowDeleted() override;

private:
    bool SingleTableSource(sqlite3_stmt* statement, QByteArray* schema, QByteArray* table, QStringList* columns) const;
    // The row `count` live rows from `from` in direction `step`; -1 beyond the end.
    qsizetype Skip(qsizetype from, qsizetype count, int step);
    qsizetype Nearest(qsizetype from, int step) { return Skip(from - step, 1, step); }
    void GoTo(qsizetype position, int step);
    void CheckStep(int step);
    void ReachEnd(bool atEof);

    std::unique_ptr<DynasetRows> rows_;
    QSet<qsizetype> removed_;   // positions of the rows this recordset deleted
    qsizetype at_ = -1;   // current row, or the deleted row
    int unreadStep_ = 0;   // the direction the current row was moved onto in, while it is not read yet
};

}  // namespace dao
