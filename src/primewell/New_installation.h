// What the wizard's Finish does: a new installation from the wizard's entries.
#pragma once

#include "Wizard_entries.h"

namespace sheld {

// Creates the main and transactions databases at their paths (replacing the files there), writes the initial
// settings rows into the new store, and replaces the settings file with one of three lines naming the three
// databases. The working database is not created. The databases stay open; errors reach the caller.
void Create_new_installation(const Wizard_entries& entries);

// Closes the settings store and both databases, ignoring errors.
void Close_new_installation();

} // namespace sheld
