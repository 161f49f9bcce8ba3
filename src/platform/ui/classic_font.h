// The bold 8.25-point sans serif of the windows' panels, labels and buttons.
#pragma once

#include <QFont>

namespace ui {

inline QFont Bold_sans_serif()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace ui
