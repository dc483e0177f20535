#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/game/game_start.h"
#include "framework/core/property.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_clock.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "running_game.h"

namespace orvanta {
namespace {

/// A new game with that many people: residents like the leader, who share their houses' neighbourhood.
void Populate(int people) {
  Vector<HumanPtr>& residents = apdat().humans_[HUMAN_RESIDENT];
  const HumanPtr& leader = player().human_;
  while (static_cast<int>(residents.Size() + apdat().humans_[HUMAN_ENEMY].Size()) < people) {
    auto human = std::make_shared<Human>(Human::TYPE_RESIDENT, leader->characterIndex_);
    human->SetMap(leader->map_);
    human->SetPosition(leader->GetPosition(), DIR_DOWN);
    human->homeX_ = leader->homeX_;
    human->homeY_ = leader->homeY_;
    human->ChangeState(Human::STATE_HOME);
    residents.Add(human);
  }
}

/// One simulation step of the island: the map, everybody's behaviour and commands, and the clock.
void IslandStep(benchmark::State& state) {
  bench::StartGame();
  Populate(static_cast<int>(state.range(0)));
  GameClock clock;
  Map& home = *player().GetHomeMap();
  for (auto _ : state) {
    home.Updata();
    Human::UpdateAll();
    clock.ProgressTime(GameClock::FRAME_TIME);
    clock.autoSave_ = false;
    // The game's end would open a screen; the benchmark keeps to its first year.
    apdat().save_->ints[SAVEI_YEAR] = 1;
  }
  state.counters["people"] = static_cast<double>(apdat().humans_[HUMAN_RESIDENT].Size());
}
BENCHMARK(IslandStep)->Arg(15)->Arg(60)->Arg(240);

/// One frame of the main screen, update and drawing, without the rasteriser.
void MainScreenFrame(benchmark::State& state) {
  vomel::Driver& driver = bench::BootedDriver();
  if (driver.IsTopForm("TitleForm")) EnterNewGame(driver);
  apdat().eventList_.Clear();
  Populate(60);
  driver.Frames(10);
  for (auto _ : state) driver.Frames(1);
  state.counters["gl_calls"] = driver.Stats().drawCalls;
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
