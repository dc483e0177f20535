#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/allocation_counter.h"

namespace bench {

/// A running count of the benchmark thread's allocations.
inline int64_t AllocationCount() {
  static const support::AllocationCounter counter;
  return counter.Count();
}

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
