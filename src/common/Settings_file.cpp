#include "Settings_file.h"

#include "System_settings_folder.h"
#include "platform/os/text_file.h"
#include "platform/ui/verdict.h"
#include "platform/vb/string_functions.h"

#include <QFileInfo>

namespace sheld {

namespace {

// The value of the first line that begins with the key (already upper-cased), or the empty text.
QString Value_in_lines(const QStringList& lines, const QString& upper_key)
{
    for (const QString& raw_line : lines) {
        const QString line = vb::Trim(raw_line);
        if (line.startsWith(upper_key, Qt::CaseInsensitive))
            return line.mid(upper_key.size() + 1);   // the separator after the key is not checked
    }
    return QString();
}

} // namespace

QString Settings_file_path()
{
    return Get_windows_directory() + SETTINGS_FILE_NAME;
}

QString Read_config_value(const QString& key, bool optional)
{
    const QString upper_key = key.toUpper();
    const QString path = Settings_file_path();
    if (!QFileInfo::exists(path))
        throw ui::Fatal("Could not find Sheldara's initialisation file. Please ensure that you have run the "
                        "Database Inititialisation utility and that the file is in the Windows directory.",
                        "System Error");
    const QString value = Value_in_lines(os::ReadTextLines(path), upper_key);
    if (value.isEmpty() && !optional)
        throw ui::Fatal("Unable to determine " + upper_key, "Initialisation Error");
    return value;
}

} // namespace sheld
