/*
 * Translates fields and values between the forms the layer uses and those SQLite keeps. For a
 * definition, ColumnDefinition writes the column's SQL with the type name from DeclaredType, and
 * FieldFromDeclaredType reads such a name back into a field. For a value, ToStorage narrows it to
 * what the field's type stores and BindValue puts the result into a statement; on the way back
 * ReadValue takes it straight from a result column, while FromStorage starts from a storage value
 * already held. A change to how one type is stored has to be made on both ways.
 */
#include "platform/dao/field_types.h"

#include "platform/dao/error.h"
#include "platform/dao/field.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/sqlite_errors.h"
#include "platform/dao/text_collation.h"
#include "platform/vb/currency.h"
#include "platform/vb/date_serial.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

namespace dao {

// SQLite picks a column's affinity from parts of its type name, so the endings matter: INT gives
// whole numbers, REAL floating point, TEXT text. DAO_DATE without _REAL would get numeric
// affinity. The front part is what FieldFromDeclaredType recognises.
QByteArray DeclaredType(int type, int size) {
    switch (type) {
    case dbText: return "DAO_TEXT(" + QByteArray::number(size > 0 ? size : 255) + ")";
    case dbInteger: return "DAO_INTEGER";
    case dbLong: return "DAO_LONG_INT";
    case dbDouble: return "DAO_DOUBLE";
    case dbDate: return "DAO_DATE_REAL";
    case dbCurrency: return "DAO_CURRENCY_REAL";
    case dbBoolean: return "DAO_BOOLEAN_INT";
    default: Raise(catalogue::InvalidFieldType);
    }
}

// The order of the tests counts, since names overlap: DAO_CURRENCY_REAL holds REAL and
// DAO_BOOLEAN_INT holds INT, so currency, date and Boolean are tried before the general number
// types. Moved later, they would read as Double or Long.
FieldData FieldFromDeclaredType(const QString& name, const QString& declaredType, bool isRowidAlias) {
    FieldData field;
    field.name = name;
    const QString t = declaredType.toUpper();
    static const QRegularExpression sizeRx(QStringLiteral("\\((\\d+)\\)"));
    if (isRowidAlias) {
        field.type = dbLong;
        field.attributes = dbAutoIncrField;
    } else if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))) {
        field.type = dbText;
        const auto m = sizeRx.match(t);
        field.size = m.hasMatch() ? m.captured(1).toInt() : 255;
    } else if (t.contains(QLatin1String("CURRENCY")) || t.contains(QLatin1String("MONEY"))) {
        field.type = dbCurrency;
    } else if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) {
        field.type = dbDate;
    } else if (t.contains(QLatin1String("BOOL")) || t == QLatin1String("BIT") || t == QLatin1String("YESNO")) {
        field.type = dbBoolean;
    } else if (t == QLatin1String("DAO_INTEGER") || t.contains(QLatin1String("SMALLINT")) || t == QLatin1String("SHORT")) {
        field.type = dbInteger;
    } else if (t.contains(QLatin1String("INT")) || t == QLatin1String("LONG") || t == QLatin1String("COUNTER")) {
        field.type = dbLong;
    } else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA"))) {
        field.type = dbDouble;
    } else {
        field.type = 0;   // no declared type: told by the values
    }
    // A declared text size of 0 becomes 1; a field left at type 0 keeps the size it was made with.
    if (field.type == dbText) field.size = qMax(field.size, 1);
    else if (field.type == dbInteger) field.size = 2;
    else if (field.type == dbLong) field.size = 4;
    else if (field.type == dbBoolean) field.size = 1;
    else if (field.type != 0) field.size = 8;
    return field;
}

QByteArray ColumnDefinition(const FieldData& field) {
    const QByteArray column = QuoteIdentifier(field.name);
    // SQLite names a failed CHECK in its message, so rule and field joined by a bar let the cause
    // be read from it.
    auto rule = [&](const char* ruleName, const QByteArray& condition) {
        return " CONSTRAINT " + QuoteIdentifier(QLatin1String(ruleName) + u'|' + field.name) + " CHECK (" + condition + ")";
    };
    // SQLite takes AUTOINCREMENT only on a column declared INTEGER PRIMARY KEY, so DeclaredType's
    // name is not used and the rules below are skipped.
    if (field.attributes & dbAutoIncrField) return column + " INTEGER PRIMARY KEY AUTOINCREMENT";
    QByteArray definition = column + ' ' + DeclaredType(field.type, field.size);
    switch (field.type) {
    case dbText:
        definition += QByteArray(" COLLATE ") + kTextCollation;
        // A CHECK whose condition is Null passes, so Null text gets by these rules and only NOT
        // NULL below keeps it out.
        definition += rule(kZeroLengthRule, "length(" + column + ") > 0");
        definition += rule(kSizeRule, "length(" + column + ") <= " + QByteArray::number(field.size > 0 ? field.size : 255));
        break;
    case dbInteger: definition += rule(kRangeRule, column + " BETWEEN -32768 AND 32767"); break;
    case dbLong: definition += rule(kRangeRule, column + " BETWEEN -2147483648 AND 2147483647"); break;
    // Yes is -1, as Jet SQL's True, so that statements comparing with True or -1 find it.
    case dbBoolean: definition += rule(kRangeRule, column + " IN (0, -1)"); break;
    default: break;
    }
    if (field.required) definition += " NOT NULL";
    return definition;
}

namespace {

[[noreturn]] void ThrowConversion() { Raise(catalogue::TypeConversion); }

bool IsCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<vb::Currency>(); }

// True counts as -1 and a date as its serial. Text is trimmed and read in the C locale, so " 1.5 "
// gives 1.5 and "1,5" raises TypeConversion.
double ToNumber(const QVariant& value) {
    if (IsCurrency(value)) return value.value<vb::Currency>().ToDouble();
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    if (value.typeId() == QMetaType::QDateTime) return vb::ToSerial(value.toDateTime());
    if (value.typeId() == QMetaType::QDate) return vb::ToSerial(value.toDate());
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    // Qt also parses "inf" and "nan", which have no place in a field, so a successful parse is not
    // enough.
    if (!ok || !std::isfinite(number)) ThrowConversion();
    return number;
}

// Rounds first and checks the range after: for an Integer 32767.4 gives 32767, but 32767.5 rounds
// to 32768 and raises NumericOverflow. 2.5 gives 2 and 3.5 gives 4.
QVariant WholeNumber(const QVariant& value, qint64 low, qint64 high) {
    // A whole number needs no rounding: the usual key of a seek, spared the conversion through a double.
    const int typeId = value.typeId();
    if (typeId == QMetaType::Int || typeId == QMetaType::LongLong) {
        const qint64 whole = typeId == QMetaType::Int ? qint64(qvariant_cast<int>(value)) : qvariant_cast<qint64>(value);
        if (whole < low || whole > high) Raise(catalogue::NumericOverflow);
        return QVariant(whole);
    }
    const double number = std::nearbyint(ToNumber(value));   // halves to even, as the runtime rounds
    // The ranges are those of 16- and 32-bit integers, exact in a double.
    if (number < static_cast<double>(low) || number > static_cast<double>(high)) Raise(catalogue::NumericOverflow);
    return QVariant(static_cast<qint64>(number));
}

QString ToText(const QVariant& value) {
    if (IsCurrency(value)) return QString::number(value.value<vb::Currency>().ToDouble(), 'g', 19);
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
    if (!value.canConvert<QString>()) ThrowConversion();
    return value.toString();
}

}  // namespace

// Null passes as an invalid QVariant whatever the rules, and is bound as NULL; whether the field
// is required is not tested here. With checkRules off, an empty or overlong text is returned as it
// is.
QVariant ToStorage(const FieldData& field, const QVariant& value, bool checkRules) {
    if (!value.isValid() || value.isNull()) return {};
    switch (field.type) {
    case dbText: {
        const QString text = ToText(value);
        if (checkRules && text.isEmpty()) Raise(catalogue::ZeroLength, field.name);
        // Counted in code points, as SQLite's length() counts in the size rule; QString's own size
        // would count an emoji as two or more.
        if (checkRules && field.size > 0 && text.toUcs4().size() > field.size) Raise(catalogue::FieldTooSmall);
        return text;
    }
    case dbInteger: return WholeNumber(value, -32768, 32767);
    case dbLong: return WholeNumber(value, -2147483648LL, 2147483647LL);
    // Everything but zero is stored as -1: 1 and 5 both give -1, which the range rule accepts.
    case dbBoolean: return QVariant(qint64(ToNumber(value) != 0 ? -1 : 0));
    case dbCurrency: return QVariant(IsCurrency(value) ? value.value<vb::Currency>().ToDouble()
                                                        : vb::Currency::FromDouble(ToNumber(value)).ToDouble());
    case dbDouble:
    case dbDate: return QVariant(ToNumber(value));
    default:
        if (value.typeId() == QMetaType::QString) return value;
        return QVariant(ToNumber(value));
    }
}

QVariant FromStorage(const FieldData& field, const QVariant& storage) {
    if (storage.isNull()) return {};
    switch (field.type) {
    case dbText: return storage.toString();
    case dbInteger:
    case dbLong: return QVariant(storage.toInt());
    case dbBoolean: return QVariant(storage.toLongLong() != 0);
    case dbDouble: return QVariant(storage.toDouble());
    case dbDate: return QVariant(vb::FromSerial(storage.toDouble()));
    case dbCurrency: return QVariant::fromValue(vb::Currency::FromDouble(storage.toDouble()));
    default: return storage;
    }
}

namespace {

int BindStorage(sqlite3_stmt* statement, int position, const QVariant& storage) {
    switch (storage.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(statement, position);
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int64(statement, position, storage.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(statement, position, storage.toDouble());
    default: {
        // A null QVariant can still carry a type, such as QString, and must not be stored as an
        // empty text.
        if (storage.isNull()) return sqlite3_bind_null(statement, position);
        const QByteArray utf8 = storage.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this returns.
        return sqlite3_bind_text(statement, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

}  // namespace

// A value that cannot be bound (too big, a position the statement lacks) is an error, never a silent Null.
void BindValue(sqlite3_stmt* statement, int position, const QVariant& storage) {
    CheckSqlite(sqlite3_db_handle(statement), BindStorage(statement, position, storage));
}

namespace {

// A column read as text; Null reads as a null pointer, which SQLite also answers when it runs out of memory.
QVariant ReadText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked after the text, so it is that of the UTF-8 form just made; it also keeps
    // a zero character inside the text from cutting it short.
    if (text) return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return {};
    ThrowSqliteError(sqlite3_db_handle(statement), SQLITE_NOMEM);
}

}  // namespace

QVariant ReadValue(sqlite3_stmt* statement, int column, int type) {
    // Text, the most frequent, asks for the column's storage class only when it reads nothing.
    if (type == dbText) return ReadText(statement, column);
    // Asked before the value is read: SQLite leaves the class undefined once a read has converted
    // the column.
    const int storageClass = sqlite3_column_type(statement, column);
    if (storageClass == SQLITE_NULL) return {};
    switch (type) {
    case dbInteger:
    case dbLong: return QVariant(int(sqlite3_column_int64(statement, column)));
    case dbBoolean: return QVariant(sqlite3_column_int64(statement, column) != 0);
    case dbDouble: return QVariant(sqlite3_column_double(statement, column));
    case dbDate: return QVariant(vb::FromSerial(sqlite3_column_double(statement, column)));
    case dbCurrency: return QVariant::fromValue(vb::Currency::FromDouble(sqlite3_column_double(statement, column)));
    default: break;
    }
    switch (storageClass) {
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(statement, column);
        // A number that survives the trip through int is given as one: 42 is an int, 3000000000
        // stays 64-bit.
        return number == qint64(int(number)) ? QVariant(int(number)) : QVariant(number);
    }
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: return ReadText(statement, column);
    default:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)), sqlite3_column_bytes(statement, column));
    }
}

// Tells a field type from a value alone. Null, having no kind, gives dbText, as blobs do.
int TypeOfStorage(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return dbLong;
    case QMetaType::Double: return dbDouble;
    default: return dbText;
    }
}

}  // namespace dao
