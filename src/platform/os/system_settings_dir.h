#pragma once

#include <QString>

namespace os {

// The folder of the system-wide settings file: $SHELDARA_SYSTEM_DIR when it is set, else "Sheldara" in the
// user's configuration folder. Created when missing (readable by the owner only); always ends in "/".
QString SystemSettingsDir();

}  // namespace os
