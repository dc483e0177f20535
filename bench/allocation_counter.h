#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// How often this thread has called operator new.
int64_t AllocationCount();

/// Times `step` after warming it up, reports its allocations as "allocs", and fails the benchmark if there are any.
template <typename Step>
void RunWithoutAllocating(benchmark::State& state, Step step, int warmUpSteps = 100) {
  for (int i = 0; i < warmUpSteps; ++i) step();
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    step();
    allocations += AllocationCount() - before;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations > 0) state.SkipWithError("allocates once warm");
}

}  // namespace bench
