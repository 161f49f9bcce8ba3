// The first rows of the settings store of a new main database, and the lines of the settings file.
#pragma once

#include "Settings_line_error.h"

#include <QString>

namespace sheld {

// Writes the 21 initial settings rows, in order, into the empty store open in rsSetup: the four values typed in
// the set-up wizard (user 1's password stored as its salted hash) and a starting value for every other setting.
// Users 2 and 3 get an empty name and password, so they do not exist yet. Errors reach the caller.
void Write_initial_settings(const QString& subscriber_id_format, const QString& licensed_to,
                            const QString& user_1_name, const QString& user_1_password);

// Appends the line "key=value" with CR LF to the settings file, creating the file when it is missing; returns
// true. A missing settings folder throws its box as a ui::FatalVerdict, which ends the program once a window has
// shown it; any other failure is thrown on as a Settings_line_error.
bool Write_settings_line(const QString& key, const QString& value);

} // namespace sheld
