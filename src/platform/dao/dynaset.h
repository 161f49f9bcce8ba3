#pragma once
// Dynaset: the result of a query. Where every column comes from one table, the rows carry that table's
// row ids and can be edited and deleted; otherwise the rows are read-only values.
#include "platform/dao/recordset_impl.h"
#include "platform/dao/statement_execution.h"

namespace dao {

class Dynaset : public RecordsetImpl {
public:
    Dynaset(std::shared_ptr<DatabaseImpl> database, QString name, const SqlText& text, const ParameterValues& values);

    int Type() const override { return dbOpenDynaset; }
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    void Move(int rows) override;
    long RecordCount() override;
    void GoToRowid(qint64 rowid) override;
    void RowInserted(const RowData& row) override;
    void RowChanged(const RowData& row) override;
    void RowDeleted() override;

private:
    void Load(Statement& statement, bool withRowid);
    bool SingleTableSource(sqlite3_stmt* statement, QByteArray* table, QStringList* columns) const;
    int Nearest(int from, int step) const;   // next live row from `from` in direction `step`; -1 at the end
    void GoTo(int position);
    void CheckStep(int step);

    QList<RowData> rows_;
    QList<bool> gone_;
    int at_ = -1;   // current row, or the deleted row
};

}  // namespace dao
