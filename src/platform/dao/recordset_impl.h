#pragma once
// What every recordset shares: its fields, the current row, BOF/EOF, and the AddNew/Edit buffer.
// Table-type cursors and dynasets supply the moves.
#include "platform/dao/table_writer.h"

#include <span>

namespace dao {

struct RecordsetImpl : std::enable_shared_from_this<RecordsetImpl> {
    virtual ~RecordsetImpl() = default;

    std::shared_ptr<DatabaseImpl> database;
    QString name;
    QList<std::shared_ptr<FieldData>> fields;
    std::optional<TableWriter> writer;   // set when the rows come from one table
    bool updatable = false;
    bool open = true;

    // Position: on a row, or not (BOF, EOF, after a failed seek, after Delete).
    bool hasRow = false;
    bool bof = false;
    bool eof = false;
    bool deleted = false;
    bool noMatch = false;
    RowData current;

    enum class EditMode { None, AddNew, Edit };
    EditMode editMode = EditMode::None;
    QVariantList buffer;   // stored form of each field
    QList<bool> dirty;
    std::optional<qint64> lastModified;

    virtual int Type() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveLast() = 0;
    virtual void MoveNext() = 0;
    virtual void MovePrevious() = 0;
    virtual void Move(int rows) = 0;
    virtual long RecordCount() = 0;
    // Whether at least `rows` rows are there; a table answers by reading no more than that many.
    virtual bool HasAtLeast(long rows) { return RecordCount() >= rows; }
    virtual qsizetype RowsHeld() const = 0;
    virtual void GoToRowid(qint64 rowid) = 0;   // InvalidBookmark when the row is not in the recordset
    virtual void SetIndex(const QString& name);
    virtual QString Index() const { return {}; }
    virtual void Seek(const QString& comparison, std::span<const QVariant> key);
    // Hooks after this recordset wrote a row.
    virtual void RowInserted(const RowData&) {}
    virtual void RowChanged(const RowData& row) { current = row; }
    virtual void RowDeleted() {}
    // The place of a field's value in the current row's values: a cursor that read only some of the row's fields
    // reads the rest first when the field is not among them.
    virtual int PlaceOf(int column) { return column; }

    mutable int lastFieldFound_ = 0;   // where FieldIndex starts looking

    void CheckOpen() const;
    void CheckUpdatable() const;   // ReadOnly
    void RequireRow() const;   // NoCurrentRecord (RecordDeleted after Delete)
    int FieldIndex(const QString& fieldName) const;   // ItemNotFound when missing
    QVariant Value(int column);
    void SetValue(int column, const QVariant& value);
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    void LeaveRow() { editMode = EditMode::None; deleted = false; }   // every move drops a pending edit
    void SetPosition(const RowData& row);
    void SetEnd(bool atEof);   // BOF or EOF
};

[[noreturn]] void ThrowNoCurrentRecord();
[[noreturn]] void ThrowNotSupported();

}  // namespace dao
