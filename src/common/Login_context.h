// Who is logged in, for the whole run of a program: filled once by the log-in.
#pragma once

#include "Access_rights_constants.h"

#include <QString>
#include <array>
#include <cstdint>

namespace sheld {

extern std::int16_t intUser_number;    // 1 to 3; user 1 is the administrator
extern QString strUser_name;
extern std::int32_t lngSession;         // Session number of this run's row in the user's log
extern QString strLicensed_to;          // the owner's name
extern std::array<bool, RIGHTS_COUNT + 1> blnAccess_rights;   // indexed by the RIGHT_* constants; [0] unused
extern bool blnAll_rights;              // true only for user 1

} // namespace sheld
