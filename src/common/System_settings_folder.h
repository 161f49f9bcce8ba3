// The folder that holds the settings file and the maintenance code (the system settings folder).
#pragma once

#include <QString>

namespace sheld {

// The system settings folder, ending in "/".
QString Get_windows_directory();

} // namespace sheld
