#pragma once
// Field: a column of a table definition, an index or a recordset row.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace dao {

enum DataType { dbBoolean = 1, dbInteger = 3, dbLong = 4, dbCurrency = 5, dbDouble = 7, dbDate = 8, dbText = 10 };
constexpr int dbAutoIncrField = 16;

struct FieldData;
struct RecordsetImpl;

// Values are QVariant: a null QVariant is Null; Text QString; Integer int (16-bit range); Long int;
// Double double; Date QDateTime (local, naive); Currency vb::Currency; Boolean bool.
class Field {
public:
    Field();
    QString Name() const;
    int Type() const;
    int Size() const;
    bool Required() const;
    void SetRequired(bool required);
    int Attributes() const;
    void SetAttributes(int attributes);

    // Recordset fields: the current row's value (or the edit buffer during AddNew/Edit).
    QVariant Value() const;
    void SetValue(const QVariant& value);
    bool IsNull() const;

    bool IsValid() const { return data_ != nullptr || rs_ != nullptr; }

    // Internal construction: a field of a definition, or column `column` of a recordset, whose definition the
    // recordset holds (a program reads a field at every row, and the field is not kept).
    explicit Field(std::shared_ptr<FieldData> data);
    Field(std::shared_ptr<RecordsetImpl> rs, int column);
    const std::shared_ptr<FieldData>& Data() const;

private:
    std::shared_ptr<FieldData> data_;   // of a definition's field
    std::shared_ptr<RecordsetImpl> rs_;
    int column_ = -1;
};

// Fields of a table definition or of an index; names match without regard to case.
class FieldCollection {
public:
    using AppendHook = std::function<void(const Field&)>;
    FieldCollection(std::shared_ptr<QList<Field>> list, AppendHook onAppend);
    void Append(const Field& field);
    int Count() const;
    Field operator[](int i) const;
    Field operator[](const QString& name) const;  // ItemNotFound when missing

private:
    std::shared_ptr<QList<Field>> list_;
    AppendHook onAppend_;
};

}  // namespace dao
