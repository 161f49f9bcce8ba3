// Text boxes whose text goes into the settings store: the scrambler keeps only characters 32 to 126, so any
// other character is refused as it is typed or pasted, with a message, and the box keeps its text.
#pragma once

#include <QString>

class QLineEdit;

namespace sheld {

inline const QString UNKEPT_CHARACTER_TITLE = QStringLiteral("Invalid Character");
inline const QString UNKEPT_CHARACTER_MESSAGE = QStringLiteral(
    "Sheldara can keep only the letters, digits, blanks and signs of a plain keyboard (character codes 32 to "
    "126) in its settings. What you typed or pasted was not taken.");

// From now on the box refuses an edit that would leave a character outside 32 to 126 in it, and says so.
void Refuse_unkept_characters(QLineEdit* box);

} // namespace sheld
