// The time as the main program shows it: two-digit hours, a blank, two-digit minutes, a blank and "hrs".
#pragma once

#include <QString>
#include <QTime>

namespace sheld {

inline QString Clock_text(const QTime& time)
{
    return time.toString(QStringLiteral("HH mm ")) + QStringLiteral("hrs");
}

} // namespace sheld
