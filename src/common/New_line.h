// The line break that messages, reports and listings are composed with.
#pragma once

#include <QString>

namespace sheld {

inline const QString CR_LF = QStringLiteral("\r\n");

// Carriage return and line feed once Set_new_line has run.
extern QString strNew_line;

// Sets strNew_line and sounds the system beep (each program does this as it starts).
void Set_new_line();

} // namespace sheld
