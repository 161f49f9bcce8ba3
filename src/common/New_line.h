// The line break that messages, reports and listings are composed with.
#pragma once

#include <QString>

namespace sheld {

inline const QString CR_LF = QStringLiteral("\r\n");

// Carriage return and line feed once Set_new_line (Set_new_line.h, window code: it beeps) has run.
extern QString strNew_line;

} // namespace sheld
