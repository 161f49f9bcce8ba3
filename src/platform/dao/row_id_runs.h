#pragma once
// The row ids of a keyset in the result's order, kept as runs of consecutive ids. A table, or a log read in
// the order it was written, is a handful of runs however many rows it has, so such a keyset holds almost
// nothing. A result in an order that has little to do with the ids (too many short runs) is kept one id a
// slot instead, 8 bytes a row, never more.
#include <QtGlobal>

#include <deque>

namespace dao {

class RowIdRuns {
public:
    void push_back(qint64 rowid);
    qsizetype size() const { return size_; }
    qint64 operator[](qsizetype position) const;   // 0 <= position < size()
    qsizetype indexOf(qint64 rowid) const;         // -1 when the keyset has no such id
    bool isRunLength() const { return !flat_; }

private:
    struct Run {
        qint64 firstId;
        qsizetype firstPosition;   // the run goes on to the next run's first position
    };
    qsizetype RunLength(size_t run) const;
    void Flatten();

    std::deque<Run> runs_;
    std::deque<qint64> ids_;   // once flat
    bool flat_ = false;
    qsizetype size_ = 0;
};

}  // namespace dao
