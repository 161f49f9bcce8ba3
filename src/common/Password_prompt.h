// The log-in prompt: at most two tries, then the program ends.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace sheld {

class frmEnter_password;

// Shows the prompt modally at most twice and returns true once `accepts` takes an entry. The box is emptied
// after each entry. After a first refused entry "Incorrect password. Try again", after the second
// `last_refusal`, each in a critical box titled "System Security"; then the result is false.
bool Accepted_within_two_tries(frmEnter_password& window, const std::function<bool(const QString&)>& accepts,
                               const QString& last_refusal);

// Asks for a user password (user mode) or for the maintenance access code (maintenance mode) and returns only
// once an entry is accepted; two refused entries end the program before anything is written, and so does a
// failure of the log-in itself (no password stored for user 1, a user without a name), after its box. In
// maintenance mode with no code set for the installation, the program ends with a message that says how to set
// one.
// Where the prompt stands against the window it belongs to: centred on it, or centred across it and just above
// its top edge (the main program's start-up window), or just below its bottom edge (a strip across the top of the
// screen).
enum class Prompt_place { Centred_on, Just_above, Just_below };

// The prompt window is placed against `place_over` when given.
void Prompt_for_password(bool maintenance_mode = false, QWidget* place_over = nullptr,
                         Prompt_place place = Prompt_place::Centred_on);

} // namespace sheld
