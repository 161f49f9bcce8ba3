#pragma once

#include <QString>

namespace os {

// Folder paths are handed out with a trailing "/", so that a file name can simply be appended.
inline QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace os
