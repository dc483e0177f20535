// A full island must serialise within 5 ms and load within 50 ms.

#include <benchmark/benchmark.h>

#include "game/gamedata/enemy.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "running_game.h"

namespace orvanta {
namespace {

constexpr int RESIDENTS = 60;
constexpr int MEDAL_CHANGES = 2000;

void SetUpCrowdedGame() {
  bench::StartGame();
  const data::Enemy& species = apdat().enemyList_[player().enemyBox_[0]->id_];
  while (player().enemyBox_.Size() < Player::ENEMY_BOX_MAX) {
    const EnemyPtr creature = species.GetInitEnemy(50);
    player().AddEnemyBox(creature);
    player().AddMapEnemy(creature);
  }
  for (int i = 0; i < RESIDENTS; ++i) player().AddMapResident(0);
  player().coinHistory_.Resize(MEDAL_CHANGES);
}

void SerialiseSave(benchmark::State& state) {
  SetUpCrowdedGame();
  for (auto _ : state) benchmark::DoNotOptimize(apdat().SerializeGame());
  state.counters["bytes"] = apdat().SerializeGame().Size();
}
BENCHMARK(SerialiseSave)->Unit(benchmark::kMillisecond);

void LoadSave(benchmark::State& state) {
  SetUpCrowdedGame();
  const Bytes payload = apdat().SerializeGame();
  for (auto _ : state) apdat().DeserializeGame(payload);
}
BENCHMARK(LoadSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
