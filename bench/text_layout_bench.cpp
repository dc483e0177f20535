#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "support/bytes.h"
#include "support/draw_stage.h"
#include "support/resource_files.h"

namespace vomel {
namespace {

const String& Paragraph() {
  static const String text =
      "The <co=ff3838>lighthouse keeper</co> has seen a new island to the north. Build a <co=0c45fb>harbor</co>, stock "
      "up on food and set sail before the storms return!";
  return text;
}

/// The work of a cache miss. The argument is the height of the box: a low one makes the text shrink to fit.
void LayOutParagraph(benchmark::State& state) {
  const DrawStage stage;
  TextLayout layout(true, true);
  for (auto _ : state) {
    layout.SetSize(200, static_cast<float>(state.range(0)));
    layout.SetText(Paragraph());
  }
  state.counters["font"] = layout.GetRenderingFontSize();
}
BENCHMARK(LayOutParagraph)->Arg(200)->Arg(24);

/// Laying out allocates, so this also fails when a request misses the cache, as one for a box that is too low might.
void DrawCachedParagraph(benchmark::State& state) {
  DrawStage stage;
  platform::gpu::SetPixelsEnabled(false);
  const auto height = static_cast<float>(state.range(0));
  const DrawStage::Scene scene = [&](Graphics& g) {
    TextLayout::Draw(g, Paragraph(), 0, 0, 200, height, Graphics::WHITE, 2, Graphics::ANCHOR_DEFAULT);
  };
  bench::RunWithoutAllocating(state, [&] { stage.Paint(scene); });
  platform::gpu::SetPixelsEnabled(true);
}
BENCHMARK(DrawCachedParagraph)->Arg(200)->Arg(1);

/// 250 animations of four interpolated lines.
void DrawAnimations(benchmark::State& state) {
  DrawStage stage;
  platform::gpu::SetPixelsEnabled(false);
  std::vector<Sprite> keys;
  for (int frame = 0; frame <= 40; frame += 5) keys.push_back({frame, 0, 0, 0, 16, 16, frame, -frame});
  ResourceManager set;
  set.Load(support::PackArchive({{"img.inf", support::BytesOf("a.png")},
                                 {"a.png", support::PngFile(platform::Bitmap(16, 16, Graphics::RED))},
                                 {"seb.inf", support::BytesOf("a.seb")},
                                 {"a.seb", support::SebFile(1, 41, {keys, keys, keys, keys})}}));
  const DrawStage::Scene scene = [&](Graphics& g) {
    for (int i = 0; i < 250; ++i) set.DrawSeb(g, 100, 100, 0, i);
    platform::gpu::Flush();
  };
  bench::RunWithoutAllocating(state, [&] { stage.Paint(scene); });
  state.counters["draw_calls"] = platform::gpu::GetStats().draw_calls;
  platform::gpu::SetPixelsEnabled(true);
}
BENCHMARK(DrawAnimations);

}  // namespace
}  // namespace vomel
