// What a frame costs a software rasteriser, which shades every pixel that a draw covers: the pixels that one frame's
// draws cover on the screen and on textures (overdraw counted), clears and copies, in screens of the window's size.
// Summed, the title must stay within 3.5 screens a frame, the early island within 4 and the late island within 3.6, as
// they are now (2.9, 3.2 and 3.3); a change that brings more fill shows here long before a player hears the fan. Of
// that, what is rasterised once each target is drawn only where it differs from what it held (the `redrawn` and
// `recleared` counters) must stay within 0.6 screens a frame on the title and 0.9 on the early island, as it is now
// (0.34, and 0.26 to 0.46: 0.43 to 0.74 while sprites that had only moved in depth were drawn again), and within 2.6 on
// the late island (2.3), whose people and creatures move all over the view.
// On the islands' layer, `textures_drawn`, each half of a sprite that mixes opaque and translucent pixels covers only
// the part of it that holds that half's pixels: 0.8 screens on the late island, where the whole sprites came to 1.5.
// Beside it, the draws that this comes to, one for each part of the damage that a draw meets: finer damage saves
// pixels only at the cost of more of them. Of what is recleared, `depth_stencil_recleared` is where depth and stencil
// are cleared too, which the rasteriser does several times slower than a colour: only where a draw may have used them,
// the island's layer and the top bar's: 0.13 screens a frame on the late island, of the 0.74 recleared.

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

/// Runs frames as they come and counts their pixels, in screens, and their draw calls, as the mean of a frame: the
/// title and the island animate, so that one frame alone would tell little. What a frame drew is counted in full, and
/// again as what was rasterised of it: within the part of each target that differed from what the target held.
void CountFill(benchmark::State& state, vomel::Driver& driver) {
  driver.Frames(20);
  gpu::Stats sum;
  int64_t frames = 0;
  for (auto _ : state) {
    driver.Frames(1);
    const gpu::Stats frame = gpu::GetStats();
    sum.screen_pixels_drawn += frame.screen_pixels_drawn;
    sum.texture_pixels_drawn += frame.texture_pixels_drawn;
    sum.pixels_cleared += frame.pixels_cleared;
    sum.pixels_copied += frame.pixels_copied;
    sum.screen_pixels_redrawn += frame.screen_pixels_redrawn;
    sum.texture_pixels_redrawn += frame.texture_pixels_redrawn;
    sum.pixels_recleared += frame.pixels_recleared;
    sum.depth_and_stencil_recleared += frame.depth_and_stencil_recleared;
    sum.draw_calls += frame.draw_calls;
    sum.draws_rasterised += frame.draws_rasterised;
    ++frames;
  }
  const double screen = static_cast<double>(gpu::GetScreenWidth()) * gpu::GetScreenHeight();
  const auto screens = [&](int64_t pixels) { return static_cast<double>(pixels) / screen / frames; };
  state.counters["screen_drawn"] = screens(sum.screen_pixels_drawn);
  state.counters["textures_drawn"] = screens(sum.texture_pixels_drawn);
  state.counters["cleared"] = screens(sum.pixels_cleared);
  state.counters["copied"] = screens(sum.pixels_copied);
  state.counters["screen_redrawn"] = screens(sum.screen_pixels_redrawn);
  state.counters["textures_redrawn"] = screens(sum.texture_pixels_redrawn);
  state.counters["recleared"] = screens(sum.pixels_recleared);
  state.counters["depth_stencil_recleared"] = screens(sum.depth_and_stencil_recleared);
  state.counters["draw_calls"] = static_cast<double>(sum.draw_calls) / frames;
  state.counters["draws_rasterised"] = static_cast<double>(sum.draws_rasterised) / frames;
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
