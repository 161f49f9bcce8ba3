// The main program's start-up: opens the databases and the recordsets kept for the whole run, logs the user in,
// applies the user's rights to the main window's menus, records the session, asks the user to confirm the
// system date and shows the quick statistics when the settings say so, and starts the main window's clock.
// Failures end the program after a box: the called procedures' own (the ui::FatalVerdict they throw), or the
// description of any other error (an engine or file error, a failed allocation). Nothing done before the failure
// is undone.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace sheld {

class frmSheldmain;

// One step of the start-up, named so that a failure can be told by the step it came from.
struct Start_up_step {
    QString name;
    std::function<void()> run;
};

// The steps in the order they run, for this main window and start-up window; each must succeed before the next.
QList<Start_up_step> Start_up_steps(frmSheldmain& main_window, QWidget* start_up_window);

// Runs the steps in order. No exception leaves it: a failure ends the program after its box, as said above (an
// error's description titled "Sheldara"), and what the steps before it did stays done.
void Run_start_up_steps(const QList<Start_up_step>& steps);

// The whole sequence. The password prompt is placed over `start_up_window` when given.
void Run_start_up_sequence(frmSheldmain& main_window, QWidget* start_up_window);

// Its steps that open the shared state (Global_declarations_and_procedures.h).
void Open_main_database();
void Open_transaction_logs();
void Initialise_recordsets();

// "Confirm date" = "1": asks whether the system's date and time are right; No ends the program.
void Confirm_system_date();

} // namespace sheld
