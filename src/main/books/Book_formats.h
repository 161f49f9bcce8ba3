// How a book's fields are shown in the book windows and written in their reports.
#pragma once

#include "main/browsing/Record_display_formats.h"

#include <QString>
#include <QVariant>

namespace sheld {

// The number with the blank of a non-negative sign before its digits: 7 gives " 7".
QString Book_number_text(const QVariant& number);

// Whole hundredths of the currency unit as an amount: 1234 gives "$ 12.34", 5 gives "$ 0.05".
QString Fee_text(const QVariant& hundredths);

// A stored loan period "MMDD" as typed and shown: "0214" gives "02M14D".
QString Loan_period_text(const QString& stored);

// The same period as a report writes it: "0114" gives "01 Month(s) 14 Day(s) ".
QString Loan_period_words(const QString& stored);

}  // namespace sheld
