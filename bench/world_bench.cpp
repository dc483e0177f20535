#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/game/game_start.h"
#include "game/gamedata/course.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "running_game.h"

namespace orvanta {
namespace {

/// The main screen of a new game without its scripted events, a few frames in.
vomel::Driver& QuietGame() {
  vomel::Driver& driver = bench::BootedDriver();
  if (driver.IsTopForm("TitleForm")) EnterNewGame(driver);
  apdat().eventList_.Clear();
  driver.Frames(10);
  return driver;
}

/// A run on the first course whose events are all caskets, far apart, so that it walks, digs and opens.
void StartRun() {
  data::Course& course = apdat().courseList_[0];
  course.searchLength_ = 20000;
  course.surpriseEnemy_ = 0;
  course.eventNum_ = {40, 40};
  course.fixEvent_.Clear();
  course.randomEvent_ = {{100, 1, -1}};
  player().searchCourse_ = std::make_shared<SearchCourse>(course);
  player().searchCourse_->StartSearch();
}

/// One frame of the main screen, update and drawing without the rasteriser, while an expedition runs in its panel.
void ExpeditionFrame(benchmark::State& state) {
  vomel::Driver& driver = QuietGame();
  StartRun();
  for (auto _ : state) {
    SearchCourse& run = *player().searchCourse_;
    run.playerHungry_ = run.GetHungryMax();
    if (run.event_.Size() < 2 || !run.IsActive()) StartRun();
    driver.Frames(1);
  }
  player().searchCourse_ = nullptr;
}
BENCHMARK(ExpeditionFrame)->Unit(benchmark::kMicrosecond);

/// One frame of the main screen showing the sea chart, update and drawing without the rasteriser.
void WorldMapFrame(benchmark::State& state) {
  vomel::Driver& driver = QuietGame();
  player().EventFlagOn(Player::FLAG_WORLD_MAP_OK);
  driver.Frames(2);
  driver.ClickText("Map");
  driver.Frames(5);
  driver.Key("right");
  driver.Frames(5);
  driver.Key("select");
  driver.Frames(40);
  for (auto _ : state) driver.Frames(1);
  state.counters["gl_calls"] = driver.Stats().drawCalls;
}
BENCHMARK(WorldMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
