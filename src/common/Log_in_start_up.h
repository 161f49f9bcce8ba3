// The start-up of a program that works for a logged-in user holding one right: both databases, the setup table
// and the user's log, the log-in, the right and the session row.
#pragma once

#include "platform/ui/error_trap.h"
#include "platform/ui/verdict.h"

#include <cstdint>

class QWidget;

namespace sheld {

// What such programs differ in.
struct Log_in_start_up {
    int right = 0;                // the RIGHT_* position the program needs
    ui::FatalVerdict refusal;     // shown to a user without it, before the program ends
    std::int16_t area = 0;        // the AREA_* code of the session row
    bool exclusive = false;       // both databases held exclusively for the whole run
    ui::ErrorIcon error_icon = ui::ErrorIcon::Warning;   // of the error boxes of its database steps
};

// Opens the main and transactions databases (their settings keys read in that order), the setup table and the
// user's log; asks for the user's password in a prompt centred on `window`; loads the user's rights; ends the
// program with `refusal` when the right is missing, so that no session row is written; then writes the session
// row with `area`. A failure of a database step shows its error with Retry and Cancel, and Cancel ends the
// program; the prompt waits for the user outside any step's transaction.
void Run_log_in_start_up(const Log_in_start_up& start_up, QWidget* window);

} // namespace sheld
