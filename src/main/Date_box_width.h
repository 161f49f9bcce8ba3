// Boxes that show a date in the user's display format are wide enough for the widest date of that format, so a
// long date ("Wednesday 30 September 2026") reads whole as the box shows it.
#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;

namespace sheld {

// Every day of a year is tried: the names of weekdays and months differ in width.
int Widest_date_width(const QFontMetrics& metrics, const QString& format);

// Makes the box at least wide enough for the widest date in the display format (strDate_format).
void Fit_dates(QLineEdit* box);

}  // namespace sheld
