// The texts that the log views write into their grid cells: dates, numbers, amounts, labels and edit markers.
// Every writer gives the empty text for a field that holds nothing (Null).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace logscope {

// The mark put before the text of a field that an edit changed: the copyright sign and a blank.
inline const QString EDIT_MARKER = QStringLiteral("\u00A9 ");

// A field as stored.
QString Text_cell(const QVariant& value);
// "dd/mm/yyyy hh:nn".
QString Date_time_cell(const QVariant& value);
// "dd/mm/yyyy"; also empty for the date 0 (no date written).
QString Date_cell(const QVariant& value);
// "hh:nn:ss", hours 00 to 23.
QString Time_cell(const QVariant& value);
// Digit groups of three separated by blanks: 1234567 reads 1 234 567.
QString Book_number_cell(const QVariant& value);
// A whole number in leading-blank form (a blank where a minus sign would stand) and two blanks after it.
QString Number_with_blanks_cell(const QVariant& value);
// A plain amount in leading-blank form and two blanks after it; empty for 0: 2.5 reads " 2.5  ".
QString Amount_cell(const QVariant& value);
// Whole hundredths as money, "$ ##0.00": 150 reads "$ 1.50".
QString Fee_cell(const QVariant& value);
// A stored "MMDD" period: 0114 reads 01M14D.
QString Loan_period_cell(const QVariant& value);
// "Yes" or "No".
QString Yes_no_cell(const QVariant& value);
// The label of a code in `labels`; empty for a code it does not list.
QString Label_cell(const QVariant& code, const QMap<int, QString>& labels);

// Puts EDIT_MARKER before `cells[position + offset - 1]` for each position (from 1) of `mask` that holds "1";
// a Null mask marks nothing.
void Mark_edited_cells(QStringList& cells, const QVariant& mask, int offset);

}  // namespace logscope
