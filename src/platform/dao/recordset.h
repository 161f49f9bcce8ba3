#pragma once
// Recordset: a table-type cursor in index order, or a dynaset over a query's result.
#include "platform/dao/field.h"
#include <QByteArray>
#include <QVariantList>

namespace dao {

enum RecordsetType { dbOpenTable = 1, dbOpenDynaset = 2 };

class Recordset {
public:
    Recordset();
    QString Name() const;
    int Type() const;

    // Table-type only.
    void SetIndex(const QString& name);   // ItemNotFound for an unknown index; empty name: insertion order
    QString Index() const;
    void Seek(const QString& comparison, const QVariantList& key);   // "=", ">=", ">", "<=", "<"
    void Seek(const QString& comparison, const QVariant& key);
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows);
    bool Bof() const;   // BOF (EOF is a C macro, so both are spelled this way)
    bool Eof() const;
    long RecordCount() const;
    // Whether the recordset holds `rows` rows or more. A table reads at most that many, so asking whether it has
    // any row, or a second one, costs the same at any size; RecordCount reads them all.
    bool HasAtLeast(long rows) const;
    // The rows the recordset holds in memory (its windows of rows read ahead): bounded whatever the result's size.
    qsizetype RowsHeld() const;

    QByteArray Bookmark() const;
    void SetBookmark(const QByteArray& bookmark);
    QByteArray LastModified() const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    bool Updatable() const;

    Field Fields(const QString& name) const;   // ItemNotFound when missing
    Field Fields(int i) const;
    int FieldCount() const;
    Field operator[](const QString& name) const { return Fields(name); }

    void Close();
    bool IsOpen() const;

    explicit Recordset(std::shared_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}

private:
    RecordsetImpl& Impl() const;
    std::shared_ptr<RecordsetImpl> impl_;
};

}  // namespace dao
