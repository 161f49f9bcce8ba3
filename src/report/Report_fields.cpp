/*
 * Measures how many characters each field needs, and keeps the user's choice, order and trimmed
 * widths. Measure builds the object from a recordset; the dialogs' actions then move places
 * between available_ and chosen_, and Apply_trim overrides a measured length. Each place in
 * fields_ stands in exactly one of the two lists, and every move keeps it so. Width settles trim
 * against measured length for the layout and the totals alike.
 */
#include "Report_fields.h"

#include "Rows_still_there.h"

#include "platform/dao/value_type.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace report {

namespace {

// A value at exactly midnight counts as a date without a time.
bool Has_time_of_day(const QVariant& value)
{
    return value.toDateTime().time() != QTime(0, 0);
}

// A run of line breaks separates only once: "ab", two CR LF pairs and "abcd" measure 4.
int Longest_line(const QString& text)
{
    static const QRegularExpression line_breaks(QStringLiteral("[\r\n]+"));
    qsizetype longest = 0;
    for (const QString& line : text.split(line_breaks))
        longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

// The range test also serves the moves by name: indexOf gives -1 for a name not in the list, and
// nothing happens.
void Move_field(QList<int>& from, QList<int>& to, qsizetype row)
{
    if (row < 0 || row >= from.size())
        return;
    to.append(from.takeAt(row));
}

} // namespace

QString Leading_blank_form(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return vb::Str(value);
}

// A date measures 16 as "dd/mm/yyyy hh:nn" or 10 as "dd/mm/yyyy", and an empty date still takes
// 10. A number's length includes its leading blank, so 42 measures 3. Empty texts and numbers
// measure 0.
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
    // Counts fields_, because the parameter has already been moved from.
    for (qsizetype place = 0; place < fields_.size(); ++place)
        available_.append(static_cast<int>(place));
}

// Keeps the order of the places, so an index in the names is also the row that Choose_at and
// Undo_choice_at expect.
QStringList Report_fields::Names(const QList<int>& places) const
{
    QStringList names;
    for (const int place : places)
        names.append(fields_[place].name);
    return names;
}

Report_fields Report_fields::Measure(dao::Recordset& result)
{
    QList<Report_field> fields;
    const int count = result.FieldCount();
    for (int i = 0; i < count; ++i) {
        // A date field is widen-only from the start, even without rows; other fields become so
        // through their values.
        const dao::Field field = result.Fields(i);
        fields.append({field.Name(), field.Type(), 0, field.Type() == dao::dbDate, 0});
    }
    Report_fields measured(std::move(fields));
    // Returns before MoveFirst, which raises an error in DAO when there are no rows.
    if (result.RecordCount() == 0)
        return measured;
    // One pass over the rows measures every field; the values of a row are held in one list, kept from row to row.
    QVariantList values;
    values.reserve(count);
    for (result.MoveFirst(); !result.Eof(); result.MoveNext()) {
        values.clear();
        // The whole row is read before any of it is measured, so a row found deleted partway adds
        // nothing to the lengths.
        if (!sheld::Read_row_unless_deleted([&] {
                for (int i = 0; i < count; ++i)
                    values.append(result.Fields(i).Value());
            }))
            continue;
        for (int i = 0; i < count; ++i) {
            Report_field& field = measured.fields_[i];
            const Value_measure measure = Measure_value(field.type, values[i]);
            field.longest = std::max(field.longest, measure.length);
            // One multi-line value is enough to make a text field widen-only for good.
            field.widen_only = field.widen_only || measure.widen_only;
        }
    }
    result.MoveFirst();
    return measured;
}

void Report_fields::Choose_at(qsizetype row)
{
    Move_field(available_, chosen_, row);
}

void Report_fields::Undo_choice_at(qsizetype row)
{
    Move_field(chosen_, available_, row);
}

void Report_fields::Choose_all()
{
    // The fields already chosen keep their places in front; the rest follow in the order of the
    // available list.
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
    const double whole = vb::RoundHalfEven(width);
    // Tests the rounded width, before anything is stored: 32767.4 passes, while 32767.5 rounds to
    // 32768 and raises the error.
    if (whole > std::numeric_limits<qint16>::max() || whole < std::numeric_limits<qint16>::min())
        throw vb::OverflowError();
    Report_field& field = fields_[index];
    // The width is compared as typed, not rounded: with a longest value of 12, a widen-only field
    // refuses 11.9 and takes 12.
    const bool allowed = field.widen_only ? width >= field.longest && width > 0 : width > 0;
    if (allowed)
        field.trim = width;
    return allowed;
}

int Report_fields::Width(const Report_field& field)
{
    // A trim of 12.5 gives 12 and one of 13.5 gives 14.
    return field.trim != 0 ? static_cast<int>(vb::RoundHalfEven(field.trim)) : field.longest;
}

// Holds no separators; Check_report_width takes their number apart and adds it.
qint64 Report_fields::Report_width() const
{
    qint64 width = 0;
    for (const int place : chosen_)
        width += Width(fields_[place]);
    return width;
}

qint64 Report_fields::Untrimmed_width() const
{
    qint64 width = 0;
    for (const int place : chosen_)
        width += fields_[place].longest;
    return width;
}

} // namespace report
