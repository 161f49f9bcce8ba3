#pragma once

#include <cmath>

namespace ui {

// Window and printer measures are given in twips, 1440 to the inch.
inline constexpr double kTwipsPerInch = 1440.0;

inline int TwipsToPixels(double twips, double dotsPerInch)
{
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

inline double PixelsToTwips(double pixels, double dotsPerInch)
{
    return pixels * kTwipsPerInch / dotsPerInch;
}

}  // namespace ui
