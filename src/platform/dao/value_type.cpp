/*
 * Sorts types into text, number and date, so that a value keeps its field's type unless its kind
 * differs.
 */
#include "platform/dao/value_type.h"

#include "platform/dao/field.h"
#include "platform/vb/currency.h"

#include <QDateTime>

namespace dao {

namespace {

enum class Kind { Text, Number, Date };

Kind KindOfType(int type) {
    switch (type) {
    case dbText: return Kind::Text;
    case dbDate: return Kind::Date;
    // Currency and Boolean count as numbers too.
    default: return Kind::Number;
    }
}

int OwnType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return dbLong;
    case QMetaType::Double: return dbDouble;
    case QMetaType::Bool: return dbBoolean;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return dbDate;
    // Currency is a registered type without a constant id to use as a case label.
    default: return value.metaType() == QMetaType::fromType<vb::Currency>() ? dbCurrency : dbText;
    }
}

}  // namespace

int TypeOfValue(int fieldType, const QVariant& value) {
    if (value.isNull()) return fieldType;
    const int own = OwnType(value);
    // A Double in a dbLong field stays dbLong; a string there gives dbText.
    return KindOfType(own) == KindOfType(fieldType) ? fieldType : own;
}

}  // namespace dao
