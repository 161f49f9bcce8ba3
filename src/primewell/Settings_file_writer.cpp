/*
 * Appends one "key=value" line to the settings file; a runtime error is handed to
 * Throw_settings_write_error, and success returns true.
 */
#include "Initial_settings.h"

#include "Settings_file.h"
#include "platform/os/text_file.h"

namespace sheld {

bool Write_settings_line(const QString& key, const QString& value)
{
    try {
        os::AppendTextLine(Settings_file_path(), key + "=" + value);
    } catch (const vb::RuntimeError& error) {
        Throw_settings_write_error(error);
    }
    return true;
}

} // namespace sheld
