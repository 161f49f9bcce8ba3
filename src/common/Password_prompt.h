// The log-in prompt: at most two tries, then the program ends.
#pragma once

class QWidget;

namespace sheld {

// Asks for a user password (user mode) or for the maintenance access code (maintenance mode) and returns only
// once an entry is accepted; two refused entries end the program before anything is written. In maintenance
// mode with no code set for the installation, the program ends with a message that says how to set one.
// Where the prompt stands against the window it belongs to: centred on it, or centred across it and just above
// its top edge (the main program's start-up window).
enum class Prompt_place { Centred_on, Just_above };

// The prompt window is placed against `place_over` when given.
void Prompt_for_password(bool maintenance_mode = false, QWidget* place_over = nullptr,
                         Prompt_place place = Prompt_place::Centred_on);

} // namespace sheld
