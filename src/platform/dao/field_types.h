#pragma once
// Field types: the declared SQLite type that carries each field type, and the conversions of values
// between the API (QVariant) and storage.
#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace dao {

struct FieldData {
    QString name;
    int type = 10;   // dbText
    int size = 0;
    bool required = false;
    int attributes = 0;
};

// "DAO_TEXT(25)", "DAO_INTEGER", ...: each contains the word that gives SQLite the right affinity.
QByteArray DeclaredType(int type, int size);
// The field type, size and attributes told by a declared type (ours, or a plain SQL one).
FieldData FieldFromDeclaredType(const QString& name, const QString& declaredType, bool isRowidAlias);
// The column's definition in CREATE TABLE: type, collation, rules as named CHECK constraints.
QByteArray ColumnDefinition(const FieldData& field);

// The stored form of a value for a field: QString, qint64, double or Null. With checkRules the length,
// range and zero-length rules are enforced (FieldTooSmall, NumericOverflow, ZeroLength); a value of the wrong kind is TypeConversion.
QVariant ToStorage(const FieldData& field, const QVariant& value, bool checkRules);
// The API value of a stored form (as ToStorage gives it).
QVariant FromStorage(const FieldData& field, const QVariant& storage);
void BindValue(sqlite3_stmt* statement, int position, const QVariant& storage);
// The API value of a column of the current result row, read as the given field type (0: by storage class).
QVariant ReadValue(sqlite3_stmt* statement, int column, int type);
// The field type of an undeclared result column, told by a stored value.
int TypeOfStorage(const QVariant& value);

}  // namespace dao
