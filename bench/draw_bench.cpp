// The cost of drawing on our side of the rasteriser, which is switched off.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "framework/lang/language.h"
#include "support/draw_stage.h"

namespace vomel {
namespace {

using Backend = DrawStage::Backend;

constexpr int DRAWS = 1000;

/// Times whole frames of `scene`, and fails when one takes more GL calls than allowed.
void RunFrames(benchmark::State& state, DrawStage& stage, Backend backend, int maxDrawCalls,
               const DrawStage::Scene& scene) {
  platform::gpu::SetPixelsEnabled(false);
  const auto frame = [&] {
    stage.Paint(scene, backend);
    platform::gpu::Flush();
  };
  // Three warm-up frames replace the default hundred. The frame includes the flush, so work left
  // pending by the painting is timed and its allocations are counted too.
  bench::RunWithoutAllocating(state, frame, 3);
  platform::gpu::SetPixelsEnabled(true);

  // Read once after the loop, so the limit is checked against the statistics left by the last
  // frame, not a sum over the run.
  const int drawCalls = platform::gpu::GetStats().draw_calls;
  state.counters["gl_calls"] = drawCalls;
  if (drawCalls > maxDrawCalls) state.SkipWithError("too many GL calls");
}

void DrawSprites(benchmark::State& state, Backend backend, int maxDrawCalls) {
  DrawStage stage;
  platform::Bitmap pixels(128, 16, 0xFF80C040);
  // One pixel with zero alpha keeps the sheet from being wholly opaque.
  pixels.At(0, 0) = 0;
  const auto sheet = DrawStage::MakeImage(pixels);
  RunFrames(state, stage, backend, maxDrawCalls, [&](Graphics& g) {
    g.SetClipEnable(g.IsRenderGUIMode());
    for (int i = 0; i < DRAWS; ++i) {
      // Flips are mixed into the frame, and the call limit has to hold across them. The source
      // column is i % 8, so columns 0 and 4 are the flipped ones.
      g.SetFlipMode(i % 4 == 0 ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE);
      // Sprites of 16 by 16 stand 6 by 9 apart and so overlap. The last, i = 999, lands at (234,
      // 216) and takes column 7, at x = 112 of the 128 wide sheet.
      g.DrawImage(sheet, i % 40 * 6, i / 40 * 9, i % 8 * 16, 0, 16, 16);
    }
  });
}
BENCHMARK_CAPTURE(DrawSprites, Immediate, Backend::Immediate, 1);
BENCHMARK_CAPTURE(DrawSprites, GLRender, Backend::GLRender, 1);
// The second call shows the offscreen's picture.
BENCHMARK_CAPTURE(DrawSprites, Offscreen, Backend::Offscreen, 2);

void DrawShapes(benchmark::State& state, Backend backend) {
  DrawStage stage;
  RunFrames(state, stage, backend, 1, [](Graphics& g) {
    g.SetClipEnable(g.IsRenderGUIMode());
    // Each pass draws four shapes, so 250 passes make up the 1000 draws, and i stays within a
    // colour channel's range.
    for (int i = 0; i < DRAWS / 4; ++i) {
      // Named so that the shift lasts until the end of the pass and covers all four shapes.
      const auto origin = g.ScopedOrigin(i % 16 * 14, i / 16 * 14, true);
      g.SetColor(i, 128, 255 - i);
      g.FillRect(0, 0, 12, 12);
      g.DrawRect(0, 0, 12, 12);
      g.DrawLine(0, 0, 12, 7);
      g.FillArc(0, 0, 12, 12, 0, 90);
    }
  });
}
BENCHMARK_CAPTURE(DrawShapes, Immediate, Backend::Immediate);
BENCHMARK_CAPTURE(DrawShapes, GLRender, Backend::GLRender);

/// A page of 25 translated lines, every fifth outlined.
void DrawStrings(benchmark::State& state, Backend backend) {
  DrawStage stage;
  const String key = "島を発見した";
  Language::SetTextTable({{key, "A new island has been discovered!"}});
  RunFrames(state, stage, backend, 1, [&](Graphics& g) {
    const auto font = g.ScopedFont(10);
    for (int line = 0; line < 25; ++line) {
      if (line % 5 == 0) {
        g.DrawStringBold(key, 128, line * 12, Graphics::WHITE, Graphics::ANCHOR_CENTER);
      } else {
        g.DrawString(key, 128, line * 12, Graphics::ANCHOR_CENTER);
      }
    }
  });
  // The table is static and would otherwise outlive this benchmark.
  Language::ClearTextTable();
}
BENCHMARK_CAPTURE(DrawStrings, Immediate, Backend::Immediate);
BENCHMARK_CAPTURE(DrawStrings, GLRender, Backend::GLRender);

}  // namespace
}  // namespace vomel
