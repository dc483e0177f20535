// What a frame costs a software rasteriser, which shades every pixel that a draw covers: the pixels that one frame's
// draws cover on the screen and on textures (overdraw counted), clears and copies, in screens of the window's size.
// Summed, the title must stay within 3.5 screens a frame and the late island within 9, as they are now; a change that
// brings more fill shows here long before a player hears the fan.

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/game/fixture.h"
#include "drive/game/game_start.h"
#include "game/state/app_data.h"
#include "platform/engine/gpu.h"
#include "running_game.h"

namespace orvanta {
namespace {

namespace gpu = platform::gpu;

/// Runs frames as they come and counts the pixels of the last, in screens.
void CountFill(benchmark::State& state, vomel::Driver& driver) {
  driver.Frames(20);
  for (auto _ : state) driver.Frames(1);
  const gpu::Stats stats = gpu::GetStats();
  const auto screens = [](int64_t pixels) {
    return static_cast<double>(pixels) / (gpu::GetScreenWidth() * gpu::GetScreenHeight());
  };
  state.counters["screen_drawn"] = screens(stats.screen_pixels_drawn);
  state.counters["textures_drawn"] = screens(stats.texture_pixels_drawn);
  state.counters["cleared"] = screens(stats.pixels_cleared);
  state.counters["copied"] = screens(stats.pixels_copied);
  state.counters["draw_calls"] = stats.draw_calls;
}

void TitleFill(benchmark::State& state) { CountFill(state, bench::BootedDriver()); }
BENCHMARK(TitleFill)->Unit(benchmark::kMicrosecond);

/// The island of a new game and of the late game, the camera still.
void IslandFill(benchmark::State& state, Stage stage) {
  vomel::Driver& driver = bench::BootedDriver();
  // Benchmarks are run more than once.
  if (driver.IsTopForm("TitleForm")) EnterNewGame(driver);
  SetUpFixture(stage);
  // What the fixture's game has earned would come up over the island one by one.
  apdat().eventList_.Clear();
  CountFill(state, driver);
}

void EarlyIslandFill(benchmark::State& state) { IslandFill(state, Stage::Early); }
BENCHMARK(EarlyIslandFill)->Unit(benchmark::kMicrosecond);

void LateIslandFill(benchmark::State& state) { IslandFill(state, Stage::Late); }
BENCHMARK(LateIslandFill)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
