// The fields of the session query as the report's field dialogs show them: which are chosen as columns and in
// what order, each field's longest value in characters and the width the user trimmed it to. Fields are told
// apart by their place in the result, since two may have one name.
#pragma once

#include "platform/dao/dao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace report {

struct Report_field {
    QString name;
    int type = 0;           // the engine's type code
    int longest = 0;        // the longest value, in characters
    bool widen_only = false;  // "Incr": a date, number or multi-line text column may only be widened
    double trim = 0;        // the width set by the user; 0 while not trimmed
};

// A number in leading-blank form: a blank (or the minus sign) before the digits; a Boolean is True or False.
QString Leading_blank_form(const QVariant& value);

// The length a value measures, and whether it makes its field widen-only.
struct Value_measure {
    int length = 0;
    bool widen_only = false;
};
Value_measure Measure_value(int type, const QVariant& value);

class Report_fields {
public:
    Report_fields() = default;
    // These fields, all available, none chosen.
    explicit Report_fields(QList<Report_field> fields);
    // Every field of the result, measured over all its rows; none chosen. The recordset is left on its first row.
    static Report_fields Measure(dao::Recordset& result);

    const QList<Report_field>& Fields() const { return fields_; }
    // The names of the lists, as the dialog shows them.
    QStringList Available() const { return Names(available_); }
    QStringList Chosen() const { return Names(chosen_); }
    // The places in the result of the chosen fields, in their order.
    const QList<int>& Chosen_fields() const { return chosen_; }

    // Moving a field between the lists, by its row there: the one moved goes to the end of the other list. A row
    // that is not there changes nothing.
    void Choose_at(qsizetype row);
    void Undo_choice_at(qsizetype row);
    // The same for the first field of that name.
    void Choose(const QString& name) { Choose_at(Available().indexOf(name)); }
    void Undo_choice(const QString& name) { Undo_choice_at(Chosen().indexOf(name)); }
    void Choose_all();
    void Undo_all_choices();
    bool Is_chosen(const QString& name) const { return Chosen().contains(name); }

    // Enter in the trim box for a field: a single-line text field takes any width above 0; a widen-only field
    // only one not below its longest value. Anything else (0, no number, a negative width) changes nothing.
    // True when the trim was taken. A width is a 16-bit whole number: past 32767 it raises the runtime's Overflow.
    bool Apply_trim(int index, double width);

    // The width of a field's column: its trim when set, rounded half to even, else its longest value.
    static int Width(const Report_field& field);
    int Chosen_count() const { return static_cast<int>(chosen_.size()); }
    // The sum of the chosen fields' widths, and of their longest values, wide enough for any number of fields.
    qint64 Report_width() const;
    qint64 Untrimmed_width() const;

private:
    QStringList Names(const QList<int>& places) const;

    QList<Report_field> fields_;
    QList<int> available_;   // places in fields_
    QList<int> chosen_;
};

} // namespace report
