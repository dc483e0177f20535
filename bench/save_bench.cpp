// On the built-up island of the late game, a save must serialise within 5 ms and load within 50 ms, and the scan of the
// fixed events' conditions that every step of the island makes must allocate nothing.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "drive/game/fixture.h"
#include "game/gamedata/fix_event.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "running_game.h"

namespace orvanta {
namespace {

void SetUpLateGame() {
  bench::StartGame();
  SetUpFixture(Stage::Late);
}

void SerialiseSave(benchmark::State& state) {
  SetUpLateGame();
  for (auto _ : state) benchmark::DoNotOptimize(apdat().SerializeGame());
  state.counters["bytes"] = static_cast<double>(apdat().SerializeGame().Size());
  state.counters["people"] =
      static_cast<double>(apdat().humans_[HUMAN_RESIDENT].Size() + apdat().humans_[HUMAN_ENEMY].Size());
}
BENCHMARK(SerialiseSave)->Unit(benchmark::kMillisecond);

void LoadSave(benchmark::State& state) {
  SetUpLateGame();
  const Bytes payload = apdat().SerializeGame();
  for (auto _ : state) apdat().DeserializeGame(payload);
}
BENCHMARK(LoadSave)->Unit(benchmark::kMillisecond);

/// What the island's step asks of every fixed event while none is running.
void ScanFixedEvents(benchmark::State& state) {
  SetUpLateGame();
  int holding = 0;
  bench::RunWithoutAllocating(state, [&holding] {
    holding = 0;
    for (const data::FixEvent& event : apdat().eventList_) holding += data::FixEvent::Term(event.termScript_) ? 1 : 0;
    benchmark::DoNotOptimize(holding);
  });
  state.counters["events"] = static_cast<double>(apdat().eventList_.Size());
}
BENCHMARK(ScanFixedEvents);

}  // namespace
}  // namespace orvanta
