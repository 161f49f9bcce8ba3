#pragma once
// The type a value is shown by. A computed column is typed by its first values, and its later values may be of
// another kind (IIf([Book Number] > 2996, 'late', [Book Number]): numbers, then texts): such a value is shown by
// its own type rather than converted to the column's.
#include <QVariant>

namespace dao {

// The field's type for a value of the field type's kind (text, number or date) and for Null; else the value's
// own type (dbText, dbLong, dbDouble, dbCurrency, dbBoolean or dbDate).
int TypeOfValue(int fieldType, const QVariant& value);

}  // namespace dao
