/*
 * Converts between stored rights text, numbers and box states; each function works from its
 * arguments alone.
 */
#include "Rights_text.h"

namespace sheld {

QString Rights_key(int user)
{
    return QStringLiteral("User %1 access rights").arg(user);
}

int Rights_character_value(const QString& rights, int position)
{
    if (position < 1 || position > rights.size())
        return 0;
    const QChar character = rights[position - 1];
    return character >= QLatin1Char('0') && character <= QLatin1Char('9') ? character.digitValue() : 0;
}

int Check_box_state(int value)
{
    // A stored 7 gives 0 here, just as a stored 0 does.
    return value == 1 ? 1 : 0;
}

QString Rights_flag(int box_state)
{
    return box_state == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace sheld
