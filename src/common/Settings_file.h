// Reader of the settings file Sheldcfg.ini of the system settings folder: lines of a key, "=" and a path.
#pragma once

#include <QString>

namespace sheld {

inline const QString SETTINGS_FILE_NAME = QStringLiteral("Sheldcfg.ini");

// The keys of the settings file: the paths of the main, transactions and working databases.
inline const QString SHELD_DB_PATH_KEY = QStringLiteral("Sheld_db_path");
inline const QString LOGSCOPE_DB_PATH_KEY = QStringLiteral("Logscope_db_path");
inline const QString WORKING_PATH_KEY = QStringLiteral("Working_path");

// Full path of the settings file.
QString Settings_file_path();

// The value of the key in the settings file: the first line whose trimmed text begins with the key, in any
// case, gives what follows the key and one separator character. A missing file throws its box as a
// ui::FatalVerdict (the program ends once a window has shown it); so does a missing or empty value unless
// `optional` is true, when the result is the empty text. Any other error reading the file is thrown to the
// caller as vb::RuntimeError.
QString Read_config_value(const QString& key, bool optional = false);

} // namespace sheld
