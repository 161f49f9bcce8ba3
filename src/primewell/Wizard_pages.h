// The titles and explanations of the set-up wizard's pages.
#pragma once

#include <QString>

namespace sheld {

inline constexpr int FIRST_STEP = 0;
inline constexpr int LAST_STEP = 7;   // the summing-up page, whose Next is Finish

struct Wizard_page {
    QString title;         // lblStep
    QString description;   // lblDescription (lines broken with "\n")
};

// The page of a step, 0 to 7.
Wizard_page Page_of_step(int step);

// The page shown once Finish has run through.
Wizard_page Completion_page();

} // namespace sheld
