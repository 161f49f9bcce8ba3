// How a failed write of the settings file is told: a missing settings folder ends the program with its own box;
// any other failure (read-only, locked, disk full, access denied) is the error itself, with the box "Error updating
// paths." that a window shows before it handles the error.
#pragma once

#include "platform/ui/verdict.h"
#include "platform/vb/runtime_error.h"

namespace sheld {

class Settings_line_error : public vb::RuntimeError {
public:
    explicit Settings_line_error(const vb::RuntimeError& error);

    ui::Verdict verdict;
};

// Throws the failure of a write to the settings file as told above: a ui::FatalVerdict for a missing folder, else
// a Settings_line_error.
[[noreturn]] void Throw_settings_write_error(const vb::RuntimeError& error);

} // namespace sheld
