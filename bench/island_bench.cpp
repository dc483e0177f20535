#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/game/fixture.h"
#include "drive/game/game_start.h"
#include "framework/core/property.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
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

/// Times the home island's steps, and counts its people.
void RunIslandSteps(benchmark::State& state) {
  GameClock clock;
  Map& home = *player().GetHomeMap();
  for (auto _ : state) {
    home.Updata();
    Human::UpdateAll();
    clock.ProgressTime(GameClock::FRAME_TIME);
    clock.autoSave_ = false;
    // The game's end would open a screen; the benchmarks keep to their first year.
    apdat().save_->ints[SAVEI_YEAR] = 1;
  }
  state.counters["people"] = static_cast<double>(apdat().humans_[HUMAN_RESIDENT].Size());
}

/// One simulation step of the island: the map, everybody's behaviour and commands, and the clock.
void IslandStep(benchmark::State& state) {
  bench::StartGame();
  Populate(static_cast<int>(state.range(0)));
  RunIslandSteps(state);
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

/// The land of the late game's island, repeated into a built-up island of 48 by 48 cells, which becomes the home
/// island with that many residents in its houses, the leader among them. Needs a game of the late stage.
void BuildUpLargeIsland(int people) {
  constexpr int SIZE = 48;
  const Map& late = *player().GetHomeMap();
  const Point homeCell = {player().human_->homeX_, player().human_->homeY_};
  const int grass = late.At(homeCell.x, homeCell.y).modelId_;
  // The inner cells of the late island, which are nearly all built on.
  constexpr int FROM = 2;
  const int span = late.GetWidthNum() - 2 * FROM;
  String text = String() + SIZE + "," + SIZE + "\r\n";
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const MapChip& cell = late.At(FROM + x % span, FROM + y % span);
      const int model = cell.IsWater() ? grass : cell.GetModelID();
      text += String() + model + "," + static_cast<int>(cell.height_) + ",-1,1\r\n";
    }
  }
  auto map = std::make_shared<Map>();
  map->id_ = late.id_;
  map->UnPack(text, true);
  map->UpdataMapInfo(true);
  player().map_[Player::MAP_HOME] = map;
  player().currentMapIndex_ = Player::MAP_HOME;

  const HumanPtr leader = player().human_;
  for (Vector<HumanPtr>& list : apdat().humans_) list.Clear();
  Vector<HumanPtr>& residents = apdat().humans_[HUMAN_RESIDENT];
  for (int i = 0; i < people; ++i) {
    const HumanPtr human = i == 0 ? leader : std::make_shared<Human>(Human::TYPE_RESIDENT, leader->characterIndex_);
    const MapChip& home = *map->housePos_[i % map->housePos_.Size()];
    human->ClearScript();
    human->ClearWork();
    human->SetMap(map);
    human->SetPosition(home.GetCenter(), DIR_DOWN);
    human->homeX_ = static_cast<int16_t>(home.GetAX());
    human->homeY_ = static_cast<int16_t>(home.GetAY());
    human->ChangeState(Human::STATE_HOME);
    residents.Add(human);
  }
  // The game's end would open a screen; the benchmarks keep to an early year.
  apdat().save_->ints[SAVEI_YEAR] = 1;
}

/// The step above, on the built-up island of 48 by 48 cells.
void BuiltUpIslandStep(benchmark::State& state) {
  bench::BootedDriver();
  SetUpFixture(Stage::Late);
  BuildUpLargeIsland(static_cast<int>(state.range(0)));
  RunIslandSteps(state);
  state.counters["cells"] = static_cast<double>(player().GetHomeMap()->mapchips_.Size());
}
BENCHMARK(BuiltUpIslandStep)->Arg(60)->Arg(240);

/// The frame above, on the built-up island of 48 by 48 cells with 60 people.
void BuiltUpMainScreenFrame(benchmark::State& state) {
  vomel::Driver& driver = bench::BootedDriver();
  if (driver.IsTopForm("TitleForm")) EnterNewGame(driver);
  SetUpFixture(Stage::Late);
  BuildUpLargeIsland(60);
  apdat().eventList_.Clear();
  driver.Frames(10);
  for (auto _ : state) driver.Frames(1);
  state.counters["gl_calls"] = driver.Stats().drawCalls;
  state.counters["caught_errors"] = driver.Stats().caughtErrors;
}
BENCHMARK(BuiltUpMainScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
