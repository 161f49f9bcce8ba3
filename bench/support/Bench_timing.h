// Timing for the benchmarks: the median of many runs, which a stray slow run (a disk flush, another program)
// does not move, and the ratio line each benchmark ends with.
#pragma once

#include <functional>
#include <vector>

namespace sheld::bench {

// The time one run of run takes, in milliseconds.
double Elapsed_milliseconds(const std::function<void()>& run);

// The middle one of times.
double Median(std::vector<double> times);

// The median time of rounds runs of run (one run in the test suite's tiny run, as for Medians_in_turn).
double Median_milliseconds(int rounds, const std::function<void()>& run);
double Median_microseconds(int rounds, const std::function<void()>& run);

// The median times in milliseconds of rounds runs of layer and of plain, run in turn so that a change in the load
// of a shared machine falls on both alike.
struct Paired_medians {
    double layer_ms = 0;
    double plain_ms = 0;
};
Paired_medians Medians_in_turn(int rounds, const std::function<void()>& layer, const std::function<void()>& plain);

// Prints "ratio: <layer / plain> (target at most <target>)".
void Print_ratio(double layer, double plain, const char* target);

} // namespace sheld::bench
