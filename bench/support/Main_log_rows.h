// A large Main log for the benchmarks that read it (log viewer, SQL console).
#pragma once

#include "Test_installation.h"

namespace sheld::bench {

inline constexpr int MAIN_LOG_SUBSCRIBERS = 20000;

// Closes the installation's databases and writes `rows` Main log rows with one plain statement (the layer's
// writes are not what the benchmarks measure): loans of books 1, 2, ... by subscribers S0000000 to S0019999 in
// turn, one a minute from today on, each due 14 days after today. The caller opens again what it reads.
void Fill_main_log(const testing::Installation& files, int rows);

} // namespace sheld::bench
