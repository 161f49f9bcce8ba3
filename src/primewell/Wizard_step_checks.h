// The checks that Next runs on the entries of the page it leaves.
#pragma once

#include "Wizard_entries.h"

namespace sheld {

// Checks the entries of the step (0 to 7) and returns the message of the first test that fails, or the empty
// text when they pass. The step's boxes are tidied in `entries` as the check reads them: blanks trimmed at both
// ends (never the passwords), the mask upper-cased. A failure on step 2 empties both passwords.
QString Check_step(int step, Wizard_entries& entries);

} // namespace sheld
