#include "System_settings_folder.h"

#include "platform/os/system_settings_dir.h"

namespace sheld {

QString Get_windows_directory()
{
    return os::SystemSettingsDir();   // always ends in "/"
}

} // namespace sheld
