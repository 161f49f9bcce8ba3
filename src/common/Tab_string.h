// A run of tab characters, used to put a value one or more tab stops after its label in reports and listings.
#pragma once

#include <QString>
#include <cstdint>

namespace sheld {

// n tab characters; the empty text for n below 1.
QString Tab_string(std::int16_t n);

} // namespace sheld
