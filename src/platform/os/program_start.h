#pragma once

#include <QString>

namespace os {

// Starts another program on its own, without arguments and without a shell, so nothing in the path is ever
// interpreted. Only an absolute path is accepted; on failure *error (when given) says why.
bool StartDetached(const QString& absolutePath, QString* error = nullptr);

}  // namespace os
