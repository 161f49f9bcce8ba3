/*
 * Times each run of a callable on its own and reduces the times to a median in the unit asked for.
 * Every round count goes through Sized, so a tiny run times a single round.
 */
#include "Bench_timing.h"

#include "Bench_size.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace sheld::bench {

namespace {

std::vector<double> Times_in_nanoseconds(int rounds, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int round = 0; round < Sized(rounds, 1); ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()));
    }
    return times;
}

} // namespace

double Elapsed_milliseconds(const std::function<void()>& run)
{
    return Times_in_nanoseconds(1, run).front() / 1e6;
}

double Median(std::vector<double> times)
{
    // times is the function's own copy, so sorting leaves the caller's order alone. It must not be
    // empty. An even count gives the upper middle value: of 4 times, index 2.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double Median_milliseconds(int rounds, const std::function<void()>& run)
{
    return Median(Times_in_nanoseconds(rounds, run)) / 1e6;
}

double Median_microseconds(int rounds, const std::function<void()>& run)
{
    return Median(Times_in_nanoseconds(rounds, run)) / 1e3;
}

Paired_medians Medians_in_turn(int rounds, const std::function<void()>& layer, const std::function<void()>& plain)
{
    std::vector<double> layer_times;
    std::vector<double> plain_times;
    for (int round = 0; round < Sized(rounds, 1); ++round) {
        // Elapsed_milliseconds has already scaled these times, so their medians need no division.
        layer_times.push_back(Elapsed_milliseconds(layer));
        plain_times.push_back(Elapsed_milliseconds(plain));
    }
    return {Median(layer_times), Median(plain_times)};
}

void Print_ratio(double layer, double plain, const char* target)
{
    std::printf("ratio: %.2f (target at most %s)\n", layer / plain, target);
}

} // namespace sheld::bench
