// Counts the heap allocations of the benchmark program, so that a benchmark
// can show that its per-frame work allocates nothing. The counting global
// operator new lives in AllocationCounter.cpp, once for the whole program:
// benchmarks read the count here instead of replacing operator new themselves.
//
//   Bench::MeasureAllocations(state, [&] { Engine::Application::Tick(1.0f / 60.0f); });
#pragma once

#include <cstdint>
#include <string>

namespace Bench {

/// Heap allocations (every form of operator new) since the program started.
std::uint64_t AllocationCount();

/// Runs `step` once per benchmark iteration and reports the heap allocations
/// per step as the counter `counter`.
template <typename State, typename Step>
void MeasureAllocations(State& state, Step&& step, const std::string& counter = "allocs_per_frame") {
    const std::uint64_t before = AllocationCount();
    std::int64_t steps = 0;
    for (auto _ : state) {
        step();
        ++steps;
    }
    state.counters[counter] =
        steps > 0 ? static_cast<double>(AllocationCount() - before) / static_cast<double>(steps) : 0.0;
}

}  // namespace Bench
