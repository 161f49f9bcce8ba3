/*
 * Works out what a number box holds after one typed key, without touching the box itself.
 */
#include "main/subscribers/Digit_key_filter.h"

#include "platform/vb/number_conversion.h"

namespace sheld {

Digit_key_outcome Filter_digit_key(const QString& text, QChar key, int limit, const QString& over_limit_message)
{
    if (key == QLatin1Char('\b'))
        return {text.left(text.size() - 1), false, std::nullopt};
    if (key < QLatin1Char('0') || key > QLatin1Char('9'))
        return {text, true, std::nullopt};
    // The limit is tested with the digit already appended: at a limit of 50, "5" then "0" passes,
    // but "5" then "1" makes 51 and leaves "5".
    const QString longer = text + key;
    if (vb::Val(longer) > limit)
        return {text, false, ui::Verdict{over_limit_message, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Error")}};
    return {longer, false, std::nullopt};
}

}  // namespace sheld
