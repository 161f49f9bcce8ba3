// The display formats kept in the settings store: the date format and the subscriber ID mask.
#pragma once

#include <QString>
#include <array>

namespace sheld {

// The runtime Format pattern in which every date is shown.
extern QString strDate_format;
// The subscriber ID mask, "L" (letter) or "D" (digit) per position 1 to 8; [0] unused, missing positions empty.
extern std::array<QString, 9> strSubscriber_id_format;

// Fills both from the settings "subscriber id format" and "date" (both required).
void Load_display_formats();

} // namespace sheld
