// On the built-up island of the late game, a save must serialise within 5 ms and load within 50 ms.

#include <benchmark/benchmark.h>

#include "drive/game/fixture.h"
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

}  // namespace
}  // namespace orvanta
