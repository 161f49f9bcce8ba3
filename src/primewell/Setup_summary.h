// The summary of the wizard's entries that its CURRENT SPECIFICATIONS box shows.
#pragma once

#include "Wizard_entries.h"

namespace sheld {

// Seven lines of a label, tabs, ": " and the value, each ended by strNew_line; the password is withheld.
QString Setup_summary(const Wizard_entries& entries);

} // namespace sheld
