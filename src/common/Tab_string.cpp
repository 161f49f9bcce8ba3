/*
 * Guards QString's fill constructor against a zero or negative count.
 */
#include "Tab_string.h"

namespace sheld {

QString Tab_string(std::int16_t n)
{
    return n < 1 ? QString() : QString(n, QLatin1Char('\t'));
}

} // namespace sheld
