// The main program's start-up: opens the databases and the recordsets kept for the whole run, logs the user in,
// applies the user's rights to the main window's menus, records the session, asks the user to confirm the
// system date and shows the quick statistics when the settings say so, and starts the main window's clock.
// Failures end the program after a box: the called procedures' own (the ui::FatalVerdict they throw), or an
// engine or file error's description. Nothing done before the failure is undone.
#pragma once

class QWidget;

namespace sheld {

class frmSheldmain;

// The whole sequence. The password prompt is placed over `start_up_window` when given.
void Run_start_up_sequence(frmSheldmain& main_window, QWidget* start_up_window);

// Its steps that open the shared state (Global_declarations_and_procedures.h).
void Open_main_database();
void Open_transaction_logs();
void Initialise_recordsets();

// "Confirm date" = "1": asks whether the system's date and time are right; No ends the program.
void Confirm_system_date();

} // namespace sheld
