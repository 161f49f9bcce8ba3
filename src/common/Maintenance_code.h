// The installation's maintenance access code, asked for by the set-up, restore and compaction programs.
// It is never built in: only its salted hash (Password_hash.h) is kept, in the file Sheldmaint.code of the
// system settings folder, readable and writable by its owner only. Set it at installation with
// `Primewell --set-maintenance-code`.
#pragma once

#include <QString>

namespace sheld {

// Full path of the file that holds the code's hash.
QString Maintenance_code_file();

// True when a code has been set for this installation.
bool Maintenance_code_is_set();

// True when the typed text is the code, in any case. Always false while no code is set.
bool Maintenance_code_matches(const QString& typed);

// Stores the hash of a new, non-empty code, replacing any earlier one at once (written aside, then renamed).
// Throws vb::RuntimeError when the file cannot be written.
void Set_maintenance_code(const QString& code);

} // namespace sheld
