// The size a benchmark runs at. A measured run takes the full size; the test suite runs every benchmark once at a
// tiny size (SHELDARA_BENCH_TINY=1 in the environment) so that a benchmark that no longer builds its case or
// crashes fails the tests. A tiny run's times mean nothing and nothing is asserted about them.
#pragma once

namespace sheld::bench {

// Whether this is the test suite's tiny run.
bool Tiny_run();

// full in a measured run, tiny in the test suite's run: row counts, installation sizes, rounds.
int Sized(int full, int tiny);

} // namespace sheld::bench
