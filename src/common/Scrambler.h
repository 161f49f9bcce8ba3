// The reversible scrambler of the settings store: both key and value of every settings row pass through it.
// A scrambled text is the plain text, character by character shifted by a cyclic 51-character key, framed by
// a "§" before and after. Only characters 32 to 126 read back unchanged.
#pragma once

#include <QString>
#include <array>

namespace sheld {

constexpr int SCRAMBLE_KEY_LENGTH = 51;

// The key, one character per entry; entry 0 is unused so that indexes run 1 to 51.
extern std::array<QChar, SCRAMBLE_KEY_LENGTH + 1> strScramble_key;

// The frame character put before and after every scrambled text.
inline constexpr QChar SCRAMBLE_FRAME = QChar(0x00A7);

void Load_scramble_key();
QString Scramble(const QString& plain_text);
QString Unscramble(const QString& scrambled_text);

// True when every character of the text is one of codes 32 to 126, the ones that read back unchanged.
// Windows that take text for the settings store refuse anything else.
bool Scrambler_keeps(const QString& text);

} // namespace sheld
