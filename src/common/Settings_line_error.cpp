/*
 * Sorts a failed settings write into two throws: the numbers for a missing file or path become a
 * fatal box, while other errors are wrapped in a type that handlers of vb::RuntimeError still
 * catch.
 */
#include "Settings_line_error.h"

#include "platform/ui/verdict.h"

namespace sheld {

Settings_line_error::Settings_line_error(const vb::RuntimeError& error)
    : vb::RuntimeError(error), verdict{"Error updating paths.", ui::vbExclamation | ui::vbOKOnly, "Restore"}
{
}

void Throw_settings_write_error(const vb::RuntimeError& error)
{
    if (error.Number() == vb::err::FileNotFound || error.Number() == vb::err::PathNotFound)
        throw ui::Fatal("Could not find Sheldara's initialisation file. Please ensure that it is in the Windows "
                        "directory.",
                        "System Error");
    throw Settings_line_error(error);
}

} // namespace sheld
