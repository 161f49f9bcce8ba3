#include "Report_fields.h"

#include "platform/dao/value_type.h"
#include "platform/vb/number_conversion.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

namespace report {

namespace {

bool Has_time_of_day(const QVariant& value)
{
    return value.toDateTime().time() != QTime(0, 0);
}

int Longest_line(const QString& text)
{
    static const QRegularExpression line_breaks(QStringLiteral("[\r\n]+"));
    qsizetype longest = 0;
    for (const QString& line : text.split(line_breaks))
        longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

bool Move_name(QStringList& from, QStringList& to, const QString& name)
{
    if (!from.removeOne(name))
        return false;
    to.append(name);
    return true;
}

} // namespace

QString Leading_blank_form(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return vb::Str(value);
}

Value_measure Measure_value(int type, const QVariant& value)
{
    switch (dao::TypeOfValue(type, value)) {
    case dao::dbDate:
        return {!vb::IsNull(value) && Has_time_of_day(value) ? 16 : 10, true};
    case dao::dbText: {
        if (vb::IsNull(value))
            return {0, false};
        const QString text = value.toString();
        if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
            return {Longest_line(text), true};
        return {static_cast<int>(text.size()), false};
    }
    default:
        return {vb::IsNull(value) ? 0 : static_cast<int>(Leading_blank_form(value).size()), true};
    }
}

Report_fields::Report_fields(QList<Report_field> fields) : fields_(std::move(fields))
{
    for (const Report_field& field : fields_)
        available_.append(field.name);
}

Report_fields Report_fields::Measure(dao::Recordset& result)
{
    QList<Report_field> fields;
    const int count = result.FieldCount();
    for (int i = 0; i < count; ++i) {
        const dao::Field field = result.Fields(i);
        fields.append({field.Name(), field.Type(), 0, field.Type() == dao::dbDate, 0});
    }
    Report_fields measured(std::move(fields));
    if (result.RecordCount() == 0)
        return measured;
    // One pass over the rows measures every field.
    for (result.MoveFirst(); !result.Eof(); result.MoveNext()) {
        for (int i = 0; i < count; ++i) {
            Report_field& field = measured.fields_[i];
            const Value_measure measure = Measure_value(field.type, result.Fields(i).Value());
            field.longest = std::max(field.longest, measure.length);
            field.widen_only = field.widen_only || measure.widen_only;
        }
    }
    result.MoveFirst();
    return measured;
}

void Report_fields::Choose(const QString& name)
{
    Move_name(available_, chosen_, name);
}

void Report_fields::Undo_choice(const QString& name)
{
    Move_name(chosen_, available_, name);
}

void Report_fields::Choose_all()
{
    chosen_.append(available_);
    available_.clear();
}

void Report_fields::Undo_all_choices()
{
    available_.append(chosen_);
    chosen_.clear();
}

bool Report_fields::Apply_trim(int index, double width)
{
    if (index < 0 || index >= fields_.size())
        return false;
    Report_field& field = fields_[index];
    const bool allowed = field.widen_only ? width >= field.longest && width > 0 : width > 0;
    if (allowed)
        field.trim = width;
    return allowed;
}

int Report_fields::Width(const Report_field& field)
{
    return field.trim != 0 ? static_cast<int>(vb::RoundHalfEven(field.trim)) : field.longest;
}

const Report_field* Report_fields::Field(const QString& name) const
{
    const QString wanted = name.trimmed();
    for (const Report_field& field : fields_) {
        if (field.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

int Report_fields::Report_width() const
{
    int width = 0;
    for (const QString& name : chosen_) {
        if (const Report_field* field = Field(name))
            width += Width(*field);
    }
    return width;
}

int Report_fields::Untrimmed_width() const
{
    int width = 0;
    for (const QString& name : chosen_) {
        if (const Report_field* field = Field(name))
            width += field->longest;
    }
    return width;
}

} // namespace report
