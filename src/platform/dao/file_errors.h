#pragma once
// The engine's errors for a failure of the operating system with a database file, told from the failure's errno.

#include <QString>

namespace dao {

// Permission refused is the runtime's "Permission denied", a full disk or quota the engine's own message, anything
// else the system's own words.
[[noreturn]] void RaiseFileError(int error);

// A new database file that could not be made at `path`: a folder that is not there (or is a file) is a bad path,
// a file that is there already the existing database; any other cause as RaiseFileError tells it, so that a folder
// the user may not write to is not taken for a mistyped path.
[[noreturn]] void RaiseFileCreationError(int error, const QString& path);

}  // namespace dao
