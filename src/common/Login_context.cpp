/*
 * Defines the shared log-in state, which starts with user 0 and every right withheld.
 */
#include "Login_context.h"

namespace sheld {

std::int16_t intUser_number = 0;
QString strUser_name;
std::int32_t lngSession = 0;
QString strLicensed_to;
std::array<bool, RIGHTS_COUNT + 1> blnAccess_rights{};
bool blnAll_rights = false;

} // namespace sheld
