#include "Scrambler.h"

namespace sheld {

namespace {
// Rows written under one key cannot be read under another: never change it once an installation exists.
constexpr char SCRAMBLE_KEY[] = "QZ#MVK!RXJ&TWBL%HPDY*GNFC@SEUO+AI-K?WQ=ZR;TMX^BDLJV";
static_assert(sizeof(SCRAMBLE_KEY) - 1 == SCRAMBLE_KEY_LENGTH);

// Text position i (1-based) pairs with key entry (i mod 51) + 1.
int Key_code_for_position(int position)
{
    return strScramble_key[position % SCRAMBLE_KEY_LENGTH + 1].unicode();
}
} // namespace

std::array<QChar, SCRAMBLE_KEY_LENGTH + 1> strScramble_key{};

void Load_scramble_key()
{
    for (int i = 1; i <= SCRAMBLE_KEY_LENGTH; ++i)
        strScramble_key[i] = QLatin1Char(SCRAMBLE_KEY[i - 1]);
}

QString Scramble(const QString& plain_text)
{
    Load_scramble_key();
    QString scrambled;
    scrambled.reserve(plain_text.size() + 2);
    scrambled += SCRAMBLE_FRAME;
    for (int i = 1; i <= plain_text.size(); ++i) {
        const int c = plain_text[i - 1].unicode();
        scrambled += QChar((c + Key_code_for_position(i)) % 95 + 32);
    }
    scrambled += SCRAMBLE_FRAME;
    return scrambled;
}

QString Unscramble(const QString& scrambled_text)
{
    Load_scramble_key();
    if (scrambled_text.size() <= 2)
        return QString();
    // The frame characters are dropped unchecked.
    const QString body = scrambled_text.mid(1, scrambled_text.size() - 2);
    QString plain;
    plain.reserve(body.size());
    for (int i = 1; i <= body.size(); ++i) {
        int v = body[i - 1].unicode() - Key_code_for_position(i) - 32;
        if (v < 0)
            v += 95;
        if (v < 32)
            v += 95;
        plain += QChar(v);
    }
    return plain;
}

bool Scrambler_keeps(const QString& text)
{
    for (const QChar ch : text)
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return false;
    return true;
}

} // namespace sheld
