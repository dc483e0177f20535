// A frame of the battle screen must take at most 1 ms without the rasteriser, and a battle must open within 100 ms.

#include <benchmark/benchmark.h>

#include "drive/game/fixture.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "running_game.h"

namespace orvanta {
namespace {

data::Course& FirstCourse() {
  for (data::Course& course : apdat().courseList_) {
    if (course.GetArea()) return course;
  }
  throw std::runtime_error("no course has an area");
}

int FirstGroup() { return (*apdat().groupList_.begin()).id_; }

/// A battle on the battle screen that the party fights on auto, begun anew whenever one ends. A frame is the update
/// and the drawing, without the rasteriser.
void BattleFrame(benchmark::State& state) {
  vomel::Driver& driver = bench::StartGame();
  SetUpFixture(Stage::Middle);
  auto begin = [&] {
    StartSearchBattle(FirstCourse(), FirstGroup(), 1, false);
    driver.Frames(2);
    apdat().frmBattle_->autoBattle_ = true;
  };
  begin();
  int battles = 1;
  int frame = 0;
  for (auto _ : state) {
    // Now and then a press, which answers the telops that wait for one.
    if (++frame % 20 == 0) {
      driver.Key("select");
    } else {
      driver.Frames(1);
    }
    if (apdat().frmBattle_->state_ == BattleForm::STATE_BATTLE_END) {
      state.PauseTiming();
      for (const EnemyPtr& member : player().GetForce()) member->battleHP_ = 9999;
      begin();
      ++battles;
      state.ResumeTiming();
    }
  }
  state.counters["battles"] = battles;
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

/// The making of a battle: its resources, its sides and its creatures.
void OpenBattle(benchmark::State& state) {
  bench::StartGame();
  SetUpFixture(Stage::Middle);
  for (auto _ : state) {
    auto battle = std::make_shared<BattleForm>();
    player().frmBattle_ = battle;
    battle->SetArea({std::shared_ptr<data::Course>(), &FirstCourse()}, apdat().groupList_[FirstGroup()], 1);
    battle->Init();
    state.PauseTiming();
    battle->Finish();
    player().frmBattle_ = nullptr;
    state.ResumeTiming();
  }
}
BENCHMARK(OpenBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
