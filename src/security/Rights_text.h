// A user's rights text, character by character: position p (1 to 22) holds "1" when the right of that position
// is granted. The check boxes of the rights editor read and write it through these conversions.
#pragma once

#include <QString>

namespace sheld {

// The key of a user's rights row in the settings store: "User 2 access rights" or "User 3 access rights".
QString Rights_key(int user);

// The numeric value of the character at the position (counted from 1): 0 when the position lies past the end
// of the text or the character is no digit.
int Rights_character_value(const QString& rights, int position);

// A box state from a number: 1 (ticked) when it equals 1, else 0 (unticked).
int Check_box_state(int value);

// A rights character from a box state: "1" when it equals 1, else "0".
QString Rights_flag(int box_state);

} // namespace sheld
