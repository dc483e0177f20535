// From the launch to the title, through the real boot on a fresh data folder: within a second, and better 0.65 s.
// The driver's clock is virtual, so the boot's own pauses (the bow, the wait after loading) count in "virtual_ms", and
// the time is the work alone.

#include <benchmark/benchmark.h>

#include "running_game.h"

namespace orvanta {
namespace {

void LaunchToTitle(benchmark::State& state) {
  bench::Launch launch;
  bench::BootedDriver(&launch);
  for (auto _ : state) state.SetIterationTime(launch.wallMs / 1000);
  state.counters["virtual_ms"] = static_cast<double>(launch.virtualMs);
}
// The game's singletons live once a process, so it boots once; the first benchmark to run does it.
BENCHMARK(LaunchToTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
