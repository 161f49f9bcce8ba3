#pragma once

#include <QString>

namespace os {

// The program's folder (help topics, the other programs): $SHELDARA_PROGRAM_DIR when it is set, else the folder
// of the running executable; always ends in "/".
QString ProgramDir();

}  // namespace os
