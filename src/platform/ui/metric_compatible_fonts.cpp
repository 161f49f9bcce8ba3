/*
 * Registers a fixed table of font names with Qt, so that a family which is not installed resolves
 * to its listed substitute.
 */
#include "platform/ui/metric_compatible_fonts.h"

#include <QFont>

namespace ui {

const QList<Font_substitute>& Metric_compatible_fonts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Font_substitute> fonts = {
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        // The interface fonts of the windows' labels, panels and buttons.
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Shell Dlg"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Liberation Sans")},
    };
    return fonts;
}

void Use_metric_compatible_fonts()
{
    // Fonts already made are not refreshed by Qt when a substitution is added.
    for (const Font_substitute& font : Metric_compatible_fonts())
        QFont::insertSubstitution(font.old_name, font.installed_name);
}

}  // namespace ui
