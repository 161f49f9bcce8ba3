/*
 * Checks a filter dialog's choices, turns them into a parameter query and runs it. Key_refusal
 * comes first, Build_filter_statement next, and Open_filter last with the result. Keys in the
 * shape and in the choice are paired by index, and a key whose box is unticked adds no condition.
 */
#include "Log_filter.h"

#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <limits>

namespace logscope {

namespace {

QString Bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QVariant Value_of(const Key_condition& key, const QString& typed)
{
    switch (key.value) {
    case Key_value::Trimmed:
        return vb::Trim(typed);
    case Key_value::Book_number:
        // The fallback 0 stands in only for a number out of range, which Key_refusal has to stop
        // beforehand; otherwise the query would look for book 0.
        return QVariant::fromValue(Typed_book_number(typed).value_or(0));
    case Key_value::As_typed:
        break;
    }
    return typed;
}

QString Parameter_type(const Key_condition& key)
{
    return key.value == Key_value::Book_number ? QStringLiteral("Long") : QStringLiteral("Text");
}

}  // namespace

std::optional<qint32> Typed_book_number(const QString& text)
{
    // Rounded before the range test: 2147483647.4 still passes as 2147483647, while 2147483647.5
    // becomes 2147483648 and gives nothing.
    const double number = vb::RoundHalfEven(vb::ValOrInfinity(text));
    if (number < double(std::numeric_limits<qint32>::min()) || number > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(number);
}

std::optional<ui::Verdict> Key_refusal(const Filter_shape& shape, const Filter_choice& choice)
{
    for (qsizetype k = 0; k < shape.keys.size() && k < choice.keys.size(); ++k) {
        if (shape.keys[k].value != Key_value::Book_number || !choice.keys[k])
            continue;
        if (!Typed_book_number(*choice.keys[k]))
            return ui::Verdict{QStringLiteral("The book number ") + vb::Trim(*choice.keys[k]) +
                                   QStringLiteral(" is out of range. Book numbers go up to 2147483647."),
                               ui::vbExclamation, QStringLiteral("Error : Invalid Book Number")};
    }
    return std::nullopt;
}

Filter_statement Build_filter_statement(const Filter_shape& shape, const Filter_choice& choice)
{
    Filter_statement statement;
    QStringList declarations;
    // Present in every statement, so each further condition can simply be appended with AND.
    QString where = Bracketed(shape.code_field) + QStringLiteral(" <> 0");
    for (qsizetype k = 0; k < shape.keys.size() && k < choice.keys.size(); ++k) {
        if (!choice.keys[k])
            continue;
        const Key_condition& key = shape.keys[k];
        declarations << Bracketed(key.parameter) + QLatin1Char(' ') + Parameter_type(key);
        where += QStringLiteral(" AND ") + Bracketed(key.field) + QStringLiteral(" = ") + Bracketed(key.parameter);
        statement.parameters.append({key.parameter, Value_of(key, *choice.keys[k])});
    }
    // Unticked codes are excluded instead of ticked ones being listed, so a row whose nonzero code
    // has no entry in shape.codes still appears. With codes 1, 2 and 3 and only 2 unticked, one
    // condition is added.
    for (int code : shape.codes) {
        if (!choice.ticked_codes.contains(code))
            where += QStringLiteral(" AND ") + Bracketed(shape.code_field) + QStringLiteral(" <> ") +
                     QString::number(code);
    }
    if (!declarations.isEmpty())
        statement.sql = QStringLiteral("PARAMETERS ") + declarations.join(QStringLiteral(", ")) + QStringLiteral("; ");
    statement.sql += QStringLiteral("SELECT * FROM ") + Bracketed(shape.table) + QStringLiteral(" WHERE ") + where +
                     QLatin1Char(' ') + IN_ORDER_WRITTEN + QLatin1Char(';');
    return statement;
}

dao::Recordset Open_filter(dao::QueryDef query, const Filter_statement& statement)
{
    // The text goes in first because it declares the parameters that are then set by name.
    query.SetSQL(statement.sql);
    for (const auto& [name, value] : statement.parameters)
        query.Parameters(name).SetValue(value);
    return query.OpenRecordset(dao::dbOpenDynaset);
}

}  // namespace logscope
