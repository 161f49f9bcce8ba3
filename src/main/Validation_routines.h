// Input checks that the main program's forms run on their text boxes before they act.
//
// Each check reports a rejected input itself, in one message box, puts the focus back into the box (except where
// noted) and returns false; the caller only stops its own work on false. A box is a QLineEdit: its window's
// objectName tells which form holds it.
#pragma once

#include <QDateTime>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace sheld {

// A loan period typed as "**M**D" (months 00 to 12, days 00 to 31). An empty box means no period. On success the
// box holds the normal form ("01m05d" becomes "01M05D", "" becomes "00M00D"). On the Options dialog the Limits
// tab is brought forward before the focus goes back.
bool Validate_duration(QLineEdit* box);

// Asks whether the period in the box (already validated) was understood right; No puts the focus back.
bool Confirm_entered_duration(QLineEdit* box);

// A date typed as dd/mm/yyyy (the separators are not examined). The box keeps its trimmed text.
bool Validate_date(QLineEdit* box, const QString& itemName);

// Asks whether the date in the box (already validated) was understood right; Yes writes it back as the real
// date ("31/02/2001" becomes "03/03/2001"), No puts the focus back.
bool Confirm_entered_date(QLineEdit* box, const QString& itemName);

// A free text of at most maximumLength characters. The box receives the trimmed text without leading line
// breaks, or "(none)" when it is empty and requiredFlag is not 1.
bool Validate_text(QLineEdit* box, qint16 maximumLength, const QString& itemName, int requiredFlag);
// The same for a multi-line box (an address), whose lines are separated by carriage return and line feed.
bool Validate_text(QPlainTextEdit* box, qint16 maximumLength, const QString& itemName, int requiredFlag);

// A whole number from minimum to maximum, read leniently ("12abc" is 12, "" is 0; digits beyond any number are
// above the maximum). On success the box holds the number in plain form. On the Options dialog the focus stays where it is, since the box may lie on a hidden tab.
bool Validate_whole_number(QLineEdit* box, double minimum, double maximum, const QString& itemName);

// A subscriber ID against the installation's mask (strSubscriber_id_format). The box is not changed.
bool Validate_subscriber_id(QLineEdit* box);

// The two texts are equal once trimmed of blanks at both ends and upper-cased.
bool Texts_match(const QString& first, const QString& second);

// The date in a box that has passed Validate_date; an excess day or month runs on into the next month or year.
QDateTime Get_text_box_date(const QLineEdit* box);

}  // namespace sheld
