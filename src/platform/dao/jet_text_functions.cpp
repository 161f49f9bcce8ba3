// The text functions that statements call beyond the first few: StrComp, InStrRev, Replace, StrReverse, Space,
// String, Chr, StrConv, and the number formats FormatNumber, FormatCurrency and FormatPercent.
#include "platform/dao/jet_function_arguments.h"

#include "platform/vb/format.h"
#include "platform/vb/runtime_error.h"
#include "platform/vb/string_functions.h"

#include <algorithm>

namespace dao::jet {

namespace {

// Without a compare argument, text compares as the database compares it (without regard to case); 0 compares
// the characters themselves.
Qt::CaseSensitivity Compare(const Arguments& a, int i)
{
    return a.WholeOr(i, 1) == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

QVariant StrComp(const Arguments& a)
{
    const int order = QString::compare(a.Text(0), a.Text(1), Compare(a, 2));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// InStrRev(text, sought[, start[, compare]]): the last place of sought that ends by start (-1: the end), or 0.
QVariant InStrRev(const Arguments& a)
{
    const QString text = a.Text(0);
    const QString sought = a.Text(1);
    const int start = a.WholeOr(2, -1);
    if (start == 0 || start < -1)
        throw vb::InvalidProcedureCallError();
    if (start > text.size())
        return 0;
    const qsizetype end = start == -1 ? text.size() : start;
    if (sought.isEmpty())
        return static_cast<int>(end);
    const qsizetype found = text.left(end).lastIndexOf(sought, -1, Compare(a, 3));
    return static_cast<int>(found + 1);
}

// Replace(text, sought, replacement[, start[, count[, compare]]]): the text from start on, with up to count
// (-1: every) places of sought replaced.
QVariant Replace(const Arguments& a)
{
    const int start = a.WholeOr(3, 1);
    int count = a.WholeOr(4, -1);
    if (start < 1 || count < -1)
        throw vb::InvalidProcedureCallError();
    const QString text = a.Text(0).mid(start - 1);
    const QString sought = a.Text(1);
    const QString replacement = a.Text(2);
    if (sought.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(sought, 0, Compare(a, 5)); at >= 0 && count != 0;
         at = text.indexOf(sought, from, Compare(a, 5)), --count) {
        result += text.mid(from, at - from) + replacement;
        from = at + sought.size();
    }
    return result + text.mid(from);
}

QVariant StrReverse(const Arguments& a)
{
    QString text = a.Text(0);
    std::reverse(text.begin(), text.end());
    return text;
}

QVariant Space(const Arguments& a)
{
    const int count = a.Whole(0);
    if (count < 0)
        throw vb::InvalidProcedureCallError();
    return vb::Space(count);
}

// String(count, character): the character as a code or the first letter of a text.
QVariant String(const Arguments& a)
{
    const int count = a.Whole(0);
    QChar character;
    if (a.IsText(1)) {
        const QString text = a.Text(1);
        if (text.isEmpty())
            throw vb::InvalidProcedureCallError();
        character = text[0];
    } else {
        character = QChar(static_cast<char16_t>(a.Whole(1) % 256));
    }
    if (count < 0)
        throw vb::InvalidProcedureCallError();
    return vb::String(count, character);
}

QVariant Chr(const Arguments& a)
{
    const int code = a.Whole(0);
    if (code < 0 || code > 255)
        throw vb::InvalidProcedureCallError();
    return QString(QChar(static_cast<char16_t>(code)));
}

// An argument of three states: -1 yes, 0 no, -2 (or absent) the default.
bool Tristate(const Arguments& a, int i, bool byDefault)
{
    const int value = a.WholeOr(i, -2);
    return value == -2 ? byDefault : value != 0;
}

// FormatNumber(value[, decimals[, leading zero[, negatives in parentheses[, groups]]]]) and its currency and
// percent forms, as a Format pattern around the number.
QVariant FormatAsNumber(const Arguments& a, const QString& prefix, const QString& suffix, bool parenthesesByDefault)
{
    int decimals = a.WholeOr(1, -1);
    if (decimals == -1)
        decimals = 2;
    if (decimals < 0 || decimals > 99)
        throw vb::InvalidProcedureCallError();
    const bool leadingZero = Tristate(a, 2, true);
    const bool parentheses = Tristate(a, 3, parenthesesByDefault);
    const bool groups = Tristate(a, 4, true);
    QString digits = groups ? QStringLiteral("#,##") : QStringLiteral("#");
    digits += leadingZero ? u'0' : u'#';
    if (decimals > 0)
        digits += u'.' + QString(decimals, u'0');
    const QString positive = prefix + digits + suffix;
    const QString pattern = positive + u';' + (parentheses ? u'(' + positive + u')' : u'-' + positive);
    return vb::Format(a.Number(0), pattern);
}

const Registration kTexts[] = {
    {{"StrComp", "jet_strcomp", 2, 3}, StrComp},
    {{"InStrRev", "jet_instrrev", 2, 4}, InStrRev},
    {{"Replace", "jet_replace", 3, 6}, Replace},
    {{"StrReverse", "jet_strreverse", 1, 1}, StrReverse},
    {{"Space", "jet_space", 1, 1}, Space},
    {{"String", "jet_string", 2, 2}, String},
    {{"Chr", "jet_chr", 1, 1}, Chr},
    // StrConv(text, conversion[, locale]): the locale changes nothing here.
    {{"StrConv", "jet_strconv", 2, 3}, [](const Arguments& a) -> QVariant { return vb::StrConv(a.Text(0), a.Whole(1)); }},
    {{"FormatNumber", "jet_formatnumber", 1, 5},
     [](const Arguments& a) -> QVariant { return FormatAsNumber(a, QString(), QString(), false); }},
    {{"FormatCurrency", "jet_formatcurrency", 1, 5},
     [](const Arguments& a) -> QVariant { return FormatAsNumber(a, QStringLiteral("$"), QString(), true); }},
    {{"FormatPercent", "jet_formatpercent", 1, 5},
     [](const Arguments& a) -> QVariant { return FormatAsNumber(a, QString(), QStringLiteral("%"), false); }},
};

}  // namespace

std::span<const Registration> TextFunctions() { return kTexts; }

}  // namespace dao::jet
