// The texts in which the record forms, their reports and the search pages show a record's stored values, and the
// report line of a label and its value.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

namespace sheld {

// A text field as stored; a field without a value shows as nothing.
QString Text_of(const QVariant& value);

// A date in the display date format (strDate_format).
QString Date_of(const QVariant& value);

// Whole hundredths of the currency unit as the money amount they make, "$ ##0.00" (1234 gives "$ 12.34").
QString Money_of(const QVariant& hundredths);

// A loan period stored as four digits, months then days, with the unit words between and after:
// Period_of("0115", "M", "D") gives "01M15D".
QString Period_of(const QVariant& period, const QString& months, const QString& days);

// A checked period box ("02M14D") as it is stored: the months and days, two digits each ("0214").
QString Stored_loan_period(const QString& box_text);

// One line of a report: the label, `tabs` tab characters, the value and strNew_line.
QString Report_line(const QString& label, std::int16_t tabs, const QString& value);

}  // namespace sheld
