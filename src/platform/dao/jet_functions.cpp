#include "platform/dao/jet_functions.h"

#include "platform/dao/error.h"
#include "platform/dao/jet_like.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"
#include "platform/vb/string_functions.h"

#include <QDateTime>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>

namespace dao::jet {

namespace {

vb::RuntimeError DivisionByZeroError() { return vb::RuntimeError(11, QStringLiteral("Division by zero")); }

// A number as the runtime writes it into text: up to 15 significant digits, "E" before an exponent.
QString NumberText(double value)
{
    return QString::number(value, 'g', 15).replace(u'e', u'E');
}

// The arguments of one call, read with the runtime's conversions.
class Arguments {
public:
    Arguments(int count, sqlite3_value** values) : count_(count), values_(values) {}

    int Count() const { return count_; }
    bool IsNull(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_NULL; }
    bool AnyNull() const
    {
        for (int i = 0; i < count_; ++i) {
            if (IsNull(i))
                return true;
        }
        return false;
    }
    bool IsText(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_TEXT; }
    bool IsInteger(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_INTEGER; }
    qint64 Integer(int i) const { return sqlite3_value_int64(values_[i]); }

    QString Text(int i) const
    {
        switch (sqlite3_value_type(values_[i])) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QString::number(sqlite3_value_int64(values_[i]));
        case SQLITE_FLOAT:
            return NumberText(sqlite3_value_double(values_[i]));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values_[i])),
                                     sqlite3_value_bytes(values_[i]));
        }
    }

    // Numeric texts convert; other texts are a type mismatch.
    double Number(int i) const
    {
        switch (sqlite3_value_type(values_[i])) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_value_double(values_[i]);
        default: {
            double value = 0;
            if (!vb::ParseNumericText(Text(i), &value))
                throw vb::TypeMismatchError();
            return value;
        }
        }
    }

    int Whole(int i) const { return vb::CLng(Number(i)); }

    QVariant Variant(int i) const
    {
        switch (sqlite3_value_type(values_[i])) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return Integer(i);
        case SQLITE_FLOAT:
            return sqlite3_value_double(values_[i]);
        default:
            return Text(i);
        }
    }

    // Numbers as date serials, texts as the runtime reads dates (day first).
    QDateTime DateTime(int i) const
    {
        const QDateTime value = vb::CDate(Variant(i));
        if (!value.isValid())
            throw vb::InvalidProcedureCallError();
        return value;
    }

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

QVariant Concatenate(const Arguments& a)
{
    if (a.IsNull(0) && a.IsNull(1))
        return {};
    return a.Text(0) + a.Text(1);
}

// + joins two texts and adds anything else.
QVariant Add(const Arguments& a)
{
    if (a.IsText(0) && a.IsText(1))
        return a.Text(0) + a.Text(1);
    if (a.IsInteger(0) && a.IsInteger(1)) {
        qint64 sum = 0;
        if (!__builtin_add_overflow(a.Integer(0), a.Integer(1), &sum))
            return sum;
    }
    return a.Number(0) + a.Number(1);
}

QVariant Divide(const Arguments& a)
{
    const double divisor = a.Number(1);
    if (divisor == 0)
        throw DivisionByZeroError();
    return a.Number(0) / divisor;
}

// \ and Mod take whole numbers: both operands rounded as the runtime rounds, within the Long range.
std::pair<qint64, qint64> WholeOperands(const Arguments& a)
{
    const qint64 divisor = a.Whole(1);
    if (divisor == 0)
        throw DivisionByZeroError();
    return {a.Whole(0), divisor};
}

QVariant IntegerDivide(const Arguments& a)
{
    const auto [dividend, divisor] = WholeOperands(a);
    return dividend / divisor;
}

QVariant Modulo(const Arguments& a)
{
    const auto [dividend, divisor] = WholeOperands(a);
    return dividend % divisor;
}

QVariant Power(const Arguments& a)
{
    const double result = std::pow(a.Number(0), a.Number(1));
    if (std::isnan(result))
        throw vb::InvalidProcedureCallError();
    return result;
}

QVariant Like(const Arguments& a)
{
    const std::optional<bool> matches = LikeMatches(a.Text(0), a.Text(1));
    if (!matches)
        throw vb::RuntimeError(93, QStringLiteral("Invalid pattern string"));
    return *matches ? 1 : 0;
}

QVariant InString(const Arguments& a)
{
    // InStr([start,] text, sought[, compare]); without a compare argument text compares as the database does.
    const bool hasStart = a.Count() >= 3;
    const int start = hasStart ? a.Whole(0) : 1;
    const int first = hasStart ? 1 : 0;
    const vb::CompareMethod compare = a.Count() == 4 && a.Whole(3) == 0 ? vb::CompareMethod::Binary
                                                                        : vb::CompareMethod::Text;
    return vb::InStr(start, a.Text(first), a.Text(first + 1), compare);
}

QVariant Middle(const Arguments& a)
{
    if (a.Count() == 2)
        return vb::Mid(a.Text(0), a.Whole(1));
    return vb::Mid(a.Text(0), a.Whole(1), a.Whole(2));
}

const Registration kFunctions[] = {
    // The operators' helpers: no Jet name.
    {{"", "jet_like", 2, 2}, Like},
    {{"", "jet_concat", 2, 2}, Concatenate, false},
    {{"", "jet_add", 2, 2}, Add},
    {{"", "jet_div", 2, 2}, Divide},
    {{"", "jet_intdiv", 2, 2}, IntegerDivide},
    {{"", "jet_mod", 2, 2}, Modulo},
    {{"", "jet_pow", 2, 2}, Power},
    // Texts
    {{"UCase", "jet_ucase", 1, 1}, [](const Arguments& a) -> QVariant { return vb::UCase(a.Text(0)); }},
    {{"LCase", "jet_lcase", 1, 1}, [](const Arguments& a) -> QVariant { return vb::LCase(a.Text(0)); }},
    {{"Len", "jet_len", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Len(a.Text(0)); }},
    {{"Left", "jet_left", 2, 2}, [](const Arguments& a) -> QVariant { return vb::Left(a.Text(0), a.Whole(1)); }},
    {{"Right", "jet_right", 2, 2}, [](const Arguments& a) -> QVariant { return vb::Right(a.Text(0), a.Whole(1)); }},
    {{"Mid", "jet_mid", 2, 3}, Middle},
    {{"Trim", "jet_trim", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Trim(a.Text(0)); }},
    {{"LTrim", "jet_ltrim", 1, 1}, [](const Arguments& a) -> QVariant { return vb::LTrim(a.Text(0)); }},
    {{"RTrim", "jet_rtrim", 1, 1}, [](const Arguments& a) -> QVariant { return vb::RTrim(a.Text(0)); }},
    {{"InStr", "jet_instr", 2, 4}, InString},
    {{"Val", "jet_val", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Val(a.Text(0)); }},
    // Dates are serials here, and the runtime formats a number under a date pattern as a date.
    {{"Format", "jet_format", 1, 2},
     [](const Arguments& a) -> QVariant { return vb::Format(a.Variant(0), a.Count() > 1 ? a.Text(1) : QString()); },
     false},
    // Dates, as serials
    {{"Date", "jet_date", 0, 0}, [](const Arguments&) -> QVariant { return vb::ToSerial(vb::Date()); }, true, false},
    {{"Now", "jet_now", 0, 0}, [](const Arguments&) -> QVariant { return vb::ToSerial(vb::Now()); }, true, false},
    {{"Year", "jet_year", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Year(a.DateTime(0)); }},
    {{"Month", "jet_month", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Month(a.DateTime(0)); }},
    {{"Day", "jet_day", 1, 1}, [](const Arguments& a) -> QVariant { return vb::Day(a.DateTime(0)); }},
    {{"DateValue", "jet_datevalue", 1, 1},
     [](const Arguments& a) -> QVariant { return vb::ToSerial(a.DateTime(0).date()); }},
    {{"DateAdd", "jet_dateadd", 3, 3},
     [](const Arguments& a) -> QVariant {
         return vb::ToSerial(vb::DateAdd(a.Text(0), a.Whole(1), a.DateTime(2)));
     }},
    {{"DateDiff", "jet_datediff", 3, 3},
     [](const Arguments& a) -> QVariant { return vb::DateDiff(a.Text(0), a.DateTime(1), a.DateTime(2)); }},
};

void SetResult(sqlite3_context* context, const QVariant& result)
{
    switch (result.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_result_null(context);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        sqlite3_result_int64(context, result.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(context, result.toDouble());
        break;
    default: {
        const QByteArray text = result.toString().toUtf8();
        sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

void Dispatch(sqlite3_context* context, int count, sqlite3_value** values)
{
    const auto* registration = static_cast<const Registration*>(sqlite3_user_data(context));
    const Arguments arguments(count, values);
    if (registration->nullGivesNull && arguments.AnyNull()) {
        sqlite3_result_null(context);
        return;
    }
    try {
        SetResult(context, registration->implementation(arguments));
    } catch (const vb::RuntimeError& error) {
        sqlite3_result_error(context, error.Description().toUtf8().constData(), -1);
    }
}

}  // namespace

const JetFunction* FindFunction(const QString& jetName)
{
    for (const Registration& registration : kFunctions) {
        if (registration.function.jetName[0] != '\0'
            && jetName.compare(QLatin1String(registration.function.jetName), Qt::CaseInsensitive) == 0)
            return &registration.function;
    }
    return nullptr;
}

void RegisterFunctions(sqlite3* db)
{
    for (const Registration& registration : kFunctions) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (registration.deterministic ? SQLITE_DETERMINISTIC : 0);
        for (int count = registration.function.minArguments; count <= registration.function.maxArguments; ++count) {
            const int rc = sqlite3_create_function_v2(db, registration.function.sqliteName, count, flags,
                                                      const_cast<Registration*>(&registration), Dispatch, nullptr,
                                                      nullptr, nullptr);
            if (rc != SQLITE_OK)
                dao::Raise(dao::catalogue::EngineMessage, QString::fromUtf8(sqlite3_errmsg(db)));
        }
    }
}

}  // namespace dao::jet
