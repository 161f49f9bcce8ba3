#include "Initial_settings.h"

#include "Settings_file.h"
#include "platform/os/text_file.h"
#include "platform/ui/verdict.h"
#include "platform/vb/runtime_error.h"

namespace sheld {

Settings_line_error::Settings_line_error(const vb::RuntimeError& error)
    : vb::RuntimeError(error), verdict{"Error updating paths.", ui::vbExclamation | ui::vbOKOnly, "Restore"}
{
}

bool Write_settings_line(const QString& key, const QString& value)
{
    try {
        os::AppendTextLine(Settings_file_path(), key + "=" + value);
    } catch (const vb::RuntimeError& error) {
        if (error.Number() == vb::err::FileNotFound || error.Number() == vb::err::PathNotFound)
            throw ui::Fatal("Could not find Sheldara's initialisation file. Please ensure that it is in the Windows "
                            "directory.",
                            "System Error");
        throw Settings_line_error(error);
    }
    return true;
}

} // namespace sheld
