#pragma once
// What the functions that statements call are made of: their arguments read with the runtime's conversions, and
// the table entry that registers each one on a connection.
#include "platform/dao/jet_functions.h"

#include <QDateTime>
#include <QVariant>

#include <span>

struct sqlite3_value;

namespace dao::jet {

// A number as the runtime writes it into text: up to 15 significant digits, "E" before an exponent.
QString NumberText(double value);

// The arguments of one call, read with the runtime's conversions.
class Arguments {
public:
    Arguments(int count, sqlite3_value** values) : count_(count), values_(values) {}

    int Count() const { return count_; }
    bool IsNull(int i) const;
    bool AnyNull() const;
    bool IsText(int i) const;
    bool IsInteger(int i) const;
    qint64 Integer(int i) const;
    QString Text(int i) const;
    // Numeric texts convert; other texts are a type mismatch.
    double Number(int i) const;
    // The number rounded as the runtime rounds it to a Long.
    int Whole(int i) const;
    // The argument when given, else `absent`.
    int WholeOr(int i, int absent) const { return i < count_ && !IsNull(i) ? Whole(i) : absent; }
    QVariant Variant(int i) const;
    // Numbers as date serials, texts as the runtime reads dates (day first).
    QDateTime DateTime(int i) const;

private:
    int count_;
    sqlite3_value** values_;
};

using Implementation = QVariant (*)(const Arguments&);

struct Registration {
    JetFunction function;
    Implementation implementation;
    bool nullGivesNull = true;  // any Null argument makes the result Null without a call
    bool deterministic = true;
};

// The functions of each kind, registered together by RegisterFunctions.
std::span<const Registration> CoreFunctions();        // the operators' helpers, texts and the first date functions
std::span<const Registration> ConversionFunctions();  // CLng, CDate, Int, Round, IsNull, ...
std::span<const Registration> DatePartFunctions();    // DateSerial, DatePart, Weekday, Hour, FormatDateTime, ...
std::span<const Registration> TextFunctions();        // StrComp, Replace, String, FormatNumber, ...

}  // namespace dao::jet
