#pragma once
// Table-type recordset: a live cursor over one table in index order (index fields, then row id), or in
// insertion order without an index. Every move or seek is an index-backed query of its own; inside a
// transaction a window of the following rows is prefetched and used until any row changes.
// A walk that goes on past a window reads, for the next one, only the key fields and the fields the program read
// while it went through the window before (a search that looks at one field reads that field from the index
// alone). A seek inside a transaction reads the index's fields and those the program read after the seek before (a
// program that only asks whether a key is there reads the index alone). A field left out is read with the rest of
// its row when first asked for: as the row was landed on while nothing changed since, else as the row now stands
// (RecordDeleted when it is gone).
#include "platform/dao/recordset_impl.h"

#include <QVarLengthArray>

#include <array>
#include <vector>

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
    bool HasAtLeast(long rows) override;
    void GoToRowid(qint64 rowid) override;
    void SetIndex(const QString& name) override;
    QString Index() const override;
    void Seek(const QString& comparison, std::span<const QVariant> key) override;
    void RowChanged(const RowData& row) override;
    int PlaceOf(int column) override;
    qsizetype RowsHeld() const override { return window_.size(); }

private:
    // AtOrAfter: the whole key with the row id, from the key given on (a row-value comparison: one index seek).
    enum class Range { None, Greater, Less, IsNull, NotNull, AtOrAfter };
    struct Segment {
        int equalCount;   // leading components equal to the key
        Range range;      // on the next component
        bool descending;
    };

    // Which fields a query reads: every one, those of the window, or those of a seek (see the places below).
    enum class Reading { EveryField, WindowFields, SeekFields };

    QByteArray ComponentTerm(int component) const;
    const QList<int>& PlacesOf(Reading reading) const;
    // The window's or a seek's reading, or every field's when its places hold every field: the queries of a
    // partial reading are made again whenever its places change, and those of every field never are.
    Reading ReadingOf(Reading partial) const;
    // Made once per shape and order, for each way of reading.
    CachedQuery& Query(Segment segment, Reading reading);
    // The fields (those `places` holds, see below), then the key components as stored.
    RowData ReadPositionedRow(sqlite3_stmt* statement, const QList<int>& places = {}) const;
    QList<RowData> Fetch(std::span<const QVariant> key, Segment segment, int limit, Reading reading = Reading::EveryField);
    // Rows strictly after (or before) the first `count` components of `key`, nearest first.
    QList<RowData> FetchBeyond(std::span<const QVariant> key, int count, bool forward, int limit,
                               Reading reading = Reading::EveryField);
    QList<RowData> FetchEnd(bool first, int limit);
    // A window after a jump inside a transaction: the row left, where it still stands in the same key, then the
    // rows beyond it; `leftKept` tells whether the first row is the row left.
    QList<RowData> FetchFromRowLeft(bool forward, qint64 beforeLeft, int limit, Reading reading, bool* leftKept);
    QVariantList PositionKey() const;   // key components of the current (or deleted) row, then its row id
    void Step(bool forward);
    void LandOn(const RowData& row, QList<int> places = {});
    // The fields the next window of a walk, or the next seek, reads: the keys, and those read since the window it
    // extends began or since the seek before.
    void ChooseFields(Reading reading);
    RowData CurrentInWindowLayout();   // the current row holding the fields the window's rows hold
    // Reads the fields the current row lacks as the row now stands; RecordDeleted when it is gone.
    void ReadRestOfCurrentRow();
    void StartWindow(QList<RowData> rows, bool forward, int limit);
    bool WindowUsable(bool forward) const;
    int WindowLimit();
    RowData ReadByRowid(qint64 rowid, bool* found);

    TableInfo table_;
    int index_ = -1;
    QList<int> keyColumns_;
    QByteArray selectList_;   // row id, every field, then the key columns as stored
    QByteArray orderAscending_, orderDescending_;
    // By way of reading, then by segment shape, for the order in use; those of the window's fields while they
    // stay the same.
    std::array<std::vector<CachedQuery>, 3> queries_;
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

    // A row that holds only some fields keeps their values in field order, then the key components: its places
    // give each field's place among them (-1 for a field it lacks). Empty places: the row holds every field.
    QList<int> windowPlaces_;    // of the window's rows
    QList<int> currentPlaces_;   // of the current row
    QList<int> seekPlaces_;      // of a row found by a seek inside a transaction
    QList<bool> fieldsRead_;     // the fields asked for since the window began, or since the seek

    // What HasAtLeast read inside the open transaction, while no row has changed since (countStamp_): the table
    // holds at least knownRows_ rows, and no more where countedAll_.
    CachedQuery firstRows_;
    quint64 countStamp_ = 0;
    long knownRows_ = 0;
    bool countedAll_ = false;
};

}  // namespace dao
