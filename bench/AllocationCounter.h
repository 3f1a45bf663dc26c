// Counts the heap allocations of the benchmark program, so that a benchmark
// can show that its per-frame work allocates nothing. The counting global
// operator new lives in AllocationCounter.cpp, once for the whole program:
// benchmarks read the count here instead of replacing operator new themselves.
//
//   const auto before = Bench::AllocationCount();
//   ... work ...
//   state.counters["allocs_per_frame"] = double(Bench::AllocationCount() - before) / frames;
#pragma once

#include <cstdint>

namespace Bench {

/// Heap allocations (every form of operator new) since the program started.
std::uint64_t AllocationCount();

}  // namespace Bench
