#pragma once
// Where a dynaset's rows come from, by position in the result (0 is the first row). The dynaset keeps the
// position and the rows it deleted itself; a source reads rows only as far as it is asked to.
#include "platform/dao/table_writer.h"

#include <optional>

namespace dao {

class DynasetRows {
public:
    virtual ~DynasetRows() = default;
    // Whether the result has a row at `position`; a source read forward reads that far.
    virtual bool Has(qsizetype position) = 0;
    virtual qsizetype Size() = 0;   // every row of the result, read to its end
    virtual qsizetype Count() { return Size(); }   // the same, where it can be told without keeping the rows
    // The row at `position` (which Has), read with its neighbours in `direction` (1 or -1) where rows are read
    // in windows; nothing when another program deleted it.
    virtual std::optional<RowData> Read(qsizetype position, int direction) = 0;
    virtual qsizetype PositionOf(qint64 rowid) = 0;   // -1 when the result has no such row
    virtual void Append(qint64 rowid) = 0;             // a row this recordset added
    // Where a row's id is known without reading the row, the row is read only once a field of it is: moving over
    // rows (to the last, to a page) costs nothing.
    virtual std::optional<qint64> RowidBeforeReading(qsizetype) const { return std::nullopt; }
    virtual qsizetype RowsHeld() const = 0;   // the rows read and kept
};

}  // namespace dao
