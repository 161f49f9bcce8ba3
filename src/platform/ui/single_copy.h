// The claim of a program that only one copy of it runs at a time.
#pragma once

#include "platform/os/single_instance.h"
#include "platform/ui/verdict.h"

#include <memory>

namespace ui {

// Claims the single copy of `program` for as long as the result lives; while another copy runs, shows
// `second_copy` and ends the program instead.
std::unique_ptr<os::SingleInstance> Claim_single_copy(const QString& program, const FatalVerdict& second_copy);

}  // namespace ui
