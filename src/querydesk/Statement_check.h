// The console's checks of a typed statement before it goes to the engine. They are the user's first guide; the
// engine's own guard (one statement that only reads) is what keeps the databases safe.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace querydesk {

// The text without the blanks at both ends and without the line breaks, TABs and blanks at its beginning.
// Line breaks and TABs at its end stay.
QString Strip_leading_blanks(QString text);

// The statement as it runs: blanks at both ends removed, upper-cased.
QString Checked_statement(const QString& text);

// Whether the checked statement may run: nothing, or the "Protocol Error" box that refuses it.
std::optional<ui::Verdict> Check_SQL(const QString& checked);

} // namespace querydesk
