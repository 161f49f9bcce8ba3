/*
 * Makes the translated functions callable from SQL on a SQLite connection and carries each call
 * from SQLite's values to a result. RegisterFunctions hands SQLite the address of a table entry
 * for each function and argument count; Dispatch gets that entry back, wraps the values in
 * Arguments, runs the implementation and lets SetResult write what it returned. An implementation
 * reports failure by throwing a runtime error, which Dispatch turns into a SQLite error.
 * FindFunction searches the same tables, so a name it translates is one that RegisterFunctions
 * registers.
 */
#include "platform/dao/jet_functions.h"

#include "platform/dao/error.h"
#include "platform/dao/jet_first_last.h"
#include "platform/dao/jet_function_arguments.h"
#include "platform/dao/jet_like.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"
#include "platform/vb/format_date.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"
#include "platform/vb/string_functions.h"

#include <sqlite3.h>

#include <array>
#include <cmath>

namespace dao::jet {

namespace {

vb::RuntimeError DivisionByZeroError() { return vb::RuntimeError(11, QStringLiteral("Division by zero")); }

}  // namespace

QString NumberText(double value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads as 0.3, and 1e20 as 1E+20.
    return QString::number(value, 'g', 15).replace(u'e', u'E');
}

bool Arguments::IsNull(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_NULL; }

bool Arguments::AnyNull() const
{
    for (int i = 0; i < count_; ++i) {
        if (IsNull(i))
            return true;
    }
    return false;
}

bool Arguments::IsText(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_TEXT; }
bool Arguments::IsInteger(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_INTEGER; }
qint64 Arguments::Integer(int i) const { return sqlite3_value_int64(values_[i]); }

// Null reads as an empty text, which lets Concatenate append it unchecked; a blob takes the same
// branch as a text, its bytes read as UTF-8.
QString Arguments::Text(int i) const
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

double Arguments::Number(int i) const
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

int Arguments::Whole(int i) const { return vb::CLng(Number(i)); }

// AddTwo chooses by the type given here: Null becomes an invalid QVariant, an integer a LongLong,
// a real a Double, and a text or blob a QString.
QVariant Arguments::Variant(int i) const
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

QDateTime Arguments::DateTime(int i) const
{
    const QDateTime value = vb::CDate(Variant(i));
    if (!value.isValid())
        throw vb::InvalidProcedureCallError();
    return value;
}

namespace {

// a & b & ...: Null only when every term is Null.
QVariant Concatenate(const Arguments& a)
{
    QString joined;
    bool allNull = true;
    // A single term that is not Null makes the result a text: 'a' & Null gives 'a'. The table
    // entry therefore turns nullGivesNull off, or Dispatch would answer Null first.
    for (int i = 0; i < a.Count(); ++i) {
        allNull = allNull && a.IsNull(i);
        joined += a.Text(i);
    }
    return allNull ? QVariant() : QVariant(joined);
}

// A number as + reads it: numeric texts convert, other texts are a type mismatch.
double AddendNumber(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    double number = 0;
    if (!vb::ParseNumericText(value.toString(), &number))
        throw vb::TypeMismatchError();
    return number;
}

// + joins two texts and adds anything else.
QVariant AddTwo(const QVariant& left, const QVariant& right)
{
    if (left.typeId() == QMetaType::QString && right.typeId() == QMetaType::QString)
        return left.toString() + right.toString();
    // Two integers stay an integer while the sum fits 64 bits; a larger one falls through and is
    // added as doubles, trading exact digits for range.
    if (left.typeId() == QMetaType::LongLong && right.typeId() == QMetaType::LongLong) {
        qint64 sum = 0;
        if (!__builtin_add_overflow(left.toLongLong(), right.toLongLong(), &sum))
            return sum;
    }
    return AddendNumber(left) + AddendNumber(right);
}

// a + b + ..., from the left (no term is Null here).
QVariant Add(const Arguments& a)
{
    QVariant sum = a.Variant(0);
    // The order decides the outcome when texts and numbers mix: '1' + '2' + 3 joins to '12' and
    // then gives 15, while 3 + '1' + '2' gives 6.
    for (int i = 1; i < a.Count(); ++i)
        sum = AddTwo(sum, a.Variant(i));
    return sum;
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
    // The zero test comes after the rounding, so a divisor of 0.4 counts as 0 and raises the
    // error. The pair is 64 bits wide so that the lowest Long divided by -1 still fits.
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
    // The remainder takes the dividend's sign: -7 Mod 2 gives -1.
    return dividend % divisor;
}

QVariant Power(const Arguments& a)
{
    // A negative base with a fractional exponent, as in (-8) ^ 0.5, has no real result; pow gives
    // NaN, which SQLite would turn into Null, so it becomes an error instead.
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
    // An int, because SetResult has no case for a bool and would write it as a text.
    return *matches ? 1 : 0;
}

QVariant InString(const Arguments& a)
{
    // InStr([start,] text, sought[, compare]); without a compare argument text compares as the database does.
    const bool hasStart = a.Count() >= 3;
    // Three arguments always mean a start position, so a compare argument needs all four. For
    // InStr(3, 'abcabc', 'a') start is 3 and first is 1, which makes arguments 1 and 2 the texts
    // and finds position 4.
    const int start = hasStart ? a.Whole(0) : 1;
    const int first = hasStart ? 1 : 0;
    const vb::CompareMethod compare = a.Count() == 4 && a.Whole(3) == 0 ? vb::CompareMethod::Binary
                                                                        : vb::CompareMethod::Text;
    return vb::InStr(start, a.Text(first), a.Text(first + 1), compare);
}

QVariant Middle(const Arguments& a)
{
    // A missing length must not be read: Whole does not check its index against the count.
    if (a.Count() == 2)
        return vb::Mid(a.Text(0), a.Whole(1));
    return vb::Mid(a.Text(0), a.Whole(1), a.Whole(2));
}

// An entry gives the Jet name, the SQLite name, the least and most arguments, and then the two
// flags where they differ from the defaults. SQLite keeps the address of each entry, so the table
// must outlive the connections. Date and Now are not deterministic, as the clock moves between
// calls.
const Registration kCore[] = {
    // The operators' helpers: no Jet name.
    {{"", "jet_like", 2, 2}, Like},
    // A chain of & or + is one call (the translator's kTermsPerCall terms at most).
    {{"", "jet_concat", 2, 100}, Concatenate, false},
    {{"", "jet_add", 2, 100}, Add},
    {{"", "jet_div", 2, 2}, Divide},
    {{"", "jet_intdiv", 2, 2}, IntegerDivide},
    {{"", "jet_mod", 2, 2}, Modulo},
    {{"", "jet_pow", 2, 2}, Power},
    // A date as text: the date, the time, or both, as the value has them.
    {{"", "jet_datetext", 1, 1}, [](const Arguments& a) -> QVariant { return vb::FormatDate(a.DateTime(0), QString()); }},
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
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this block ends.
        sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

void Dispatch(sqlite3_context* context, int count, sqlite3_value** values)
{
    const auto* registration = static_cast<const Registration*>(sqlite3_user_data(context));
    const Arguments arguments(count, values);
    // A call without arguments has no Null among them, so Date and Now go on to their
    // implementations.
    if (registration->nullGivesNull && arguments.AnyNull()) {
        sqlite3_result_null(context);
        return;
    }
    // An exception must not unwind through SQLite's C code, so a runtime error ends here as the
    // statement's error text.
    try {
        SetResult(context, registration->implementation(arguments));
    } catch (const vb::RuntimeError& error) {
        sqlite3_result_error(context, error.Description().toUtf8().constData(), -1);
    }
}

// Every function's table, made at first use so that no table is read before it is made.
const std::array<std::span<const Registration>, 4>& Tables()
{
    static const std::array<std::span<const Registration>, 4> tables{CoreFunctions(), ConversionFunctions(),
                                                                     DatePartFunctions(), TextFunctions()};
    return tables;
}

}  // namespace

std::span<const Registration> CoreFunctions() { return kCore; }

const JetFunction* FindFunction(const QString& jetName)
{
    // Left$, Mid$, Format$, ... are the functions without the $.
    const QString name = jetName.endsWith(u'$') ? jetName.chopped(1) : jetName;
    // The operators' helpers have empty Jet names and are skipped; otherwise a lone $, which is
    // chopped to nothing, would match the first of them.
    const auto named = [&](const JetFunction& function) {
        return function.jetName[0] != '\0' && name.compare(QLatin1String(function.jetName), Qt::CaseInsensitive) == 0;
    };
    for (const std::span<const Registration>& table : Tables()) {
        for (const Registration& registration : table) {
            if (named(registration.function))
                return &registration.function;
        }
    }
    // First and Last keep state between rows and so have no Registration; they are searched apart.
    for (const JetFunction& aggregate : FirstAndLast()) {
        if (named(aggregate))
            return &aggregate;
    }
    return nullptr;
}

void RegisterFunctions(sqlite3* db)
{
    RegisterFirstAndLast(db);
    for (const std::span<const Registration>& table : Tables()) {
        for (const Registration& registration : table) {
            const int flags =
                SQLITE_UTF8 | SQLITE_INNOCUOUS | (registration.deterministic ? SQLITE_DETERMINISTIC : 0);
            // SQLite looks a function up by name and argument count, so each allowed count is
            // registered: jet_mid gets 2 and 3. A call with another count is refused when the
            // statement is prepared, which is why the implementations can index their arguments
            // without a check.
            for (int count = registration.function.minArguments; count <= registration.function.maxArguments;
                 ++count) {
                const int rc = sqlite3_create_function_v2(db, registration.function.sqliteName, count, flags,
                                                          const_cast<Registration*>(&registration), Dispatch, nullptr,
                                                          nullptr, nullptr);
                if (rc != SQLITE_OK)
                    dao::Raise(dao::catalogue::EngineMessage, QString::fromUtf8(sqlite3_errmsg(db)));
            }
        }
    }
}

}  // namespace dao::jet
