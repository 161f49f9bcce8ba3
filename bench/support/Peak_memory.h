// The process's resident memory, and how far a piece of work raises its peak: what the benchmarks report beside
// times.
#pragma once

#include <functional>

namespace sheld::bench {

// How far `work` raises the peak resident memory above what the process holds before it, in MB (-1 where the
// system cannot tell).
double Peak_memory_growth_mb(const std::function<void()>& work);

// The resident memory the process holds now, in MB (-1 where the system cannot tell).
double Resident_memory_mb();

} // namespace sheld::bench
