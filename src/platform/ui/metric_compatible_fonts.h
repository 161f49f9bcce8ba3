// The fonts that the windows and reports name are those of the old platform, which are missing here. Each is
// mapped to the installed face with the same character widths (Debian's fonts-liberation), so that texts and
// printed columns take the room they were laid out for.
#pragma once

#include <QList>
#include <QString>

namespace ui {

struct Font_substitute {
    QString old_name;
    QString installed_name;
};

const QList<Font_substitute>& Metric_compatible_fonts();

// Called once at the start of every program, before its first window is made.
void Use_metric_compatible_fonts();

}  // namespace ui
