#pragma once
// Table-type recordset: a live cursor over one table in index order (index fields, then row id), or in
// insertion order without an index. Every move or seek is an index-backed query of its own; inside a
// transaction a window of the following rows is prefetched and used until any row changes.
#include "platform/dao/recordset_impl.h"

namespace dao {

class TableCursor : public RecordsetImpl {
public:
    TableCursor(std::shared_ptr<DatabaseImpl> database, TableInfo table);

    int Type() const override { return dbOpenTable; }
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    void Move(int rows) override;
    long RecordCount() override;
    void GoToRowid(qint64 rowid) override;
    void SetIndex(const QString& name) override;
    QString Index() const override;
    void Seek(const QString& comparison, const QVariantList& key) override;
    void RowChanged(const RowData& row) override;

private:
    enum class Range { None, Greater, Less, IsNull, NotNull };
    struct Segment {
        int equalCount;   // leading components equal to the key
        Range range;      // on the next component
        bool descending;
    };

    QByteArray ComponentTerm(int component) const;
    const QByteArray& QueryText(Segment segment);   // made once per shape and order
    RowData ReadPositionedRow(sqlite3_stmt* statement) const;   // the fields, then the key components as stored
    QList<RowData> Fetch(const QVariantList& key, Segment segment, int limit);
    // Rows strictly after (or before) the first `count` components of `key`, nearest first.
    QList<RowData> FetchBeyond(const QVariantList& key, int count, bool forward, int limit);
    QList<RowData> FetchEnd(bool first, int limit);
    QVariantList PositionKey() const;   // key components of the current (or deleted) row, then its row id
    void Step(bool forward);
    void LandOn(const RowData& row);
    void StartWindow(QList<RowData> rows, bool forward, int limit);
    bool WindowUsable(bool forward) const;
    int WindowLimit();
    RowData ReadByRowid(qint64 rowid, bool* found);

    TableInfo table_;
    int index_ = -1;
    QList<int> keyColumns_;
    QByteArray selectList_;   // row id, every field, then the key columns as stored
    QByteArray orderAscending_, orderDescending_;
    QHash<int, QByteArray> queryTexts_;   // by segment shape, for the order in use
    QByteArray rowidQuery_;

    QList<RowData> window_;   // rows in the direction of travel; window_[windowAt_] is the current row
    int windowAt_ = -1;
    bool windowForward_ = true;
    bool windowComplete_ = false;   // no rows beyond the window
    quint64 windowStamp_ = 0;
    // A window after a jump or a turn holds the row landed on and one beyond it, and grows as the walk goes on: a
    // browser that steps one row back and forth at every display reads no rows it never shows.
    static constexpr int kFirstWindow = 2;
    int nextWindowSize_ = kFirstWindow;
};

}  // namespace dao
