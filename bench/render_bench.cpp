#include <benchmark/benchmark.h>

#include <random>

#include "allocation_counter.h"
#include "framework/render/image_atlas.h"
#include "platform/engine/texture.h"
#include "support/draw_stage.h"

namespace vomel {
namespace {

namespace gpu = platform::gpu;

constexpr int SPRITES = 1000;

float Scatter(int i, int stride) { return static_cast<float>(i * stride % 240); }

void ExpectCount(benchmark::State& state, const char* name, int count, int expected) {
  state.counters[name] = count;
  if (count != expected) state.SkipWithError((std::string(name) + " is " + std::to_string(count)).c_str());
}

/// The GPU layer alone. With argument 1 the frame is rasterised, and waited for: each frame's sprites stand a pixel
/// aside from the last one's, so that all of it differs from what the screen holds, and is rasterised whole.
void GpuQuadsOfOneSheet(benchmark::State& state) {
  const DrawStage stage;
  const platform::Texture2D sheet(platform::Bitmap(256, 256, 0xFF336699));
  gpu::SetPixelsEnabled(state.range(0) != 0);
  float aside = 0;
  const auto frame = [&] {
    gpu::BeginFrame();
    aside = 1 - aside;
    for (int i = 0; i < SPRITES; ++i) {
      gpu::DrawRect({.texture = &sheet}, {Scatter(i, 7) + aside, Scatter(i, 13), 16, 16});
    }
    gpu::Flush();
  };
  if (gpu::ArePixelsEnabled()) {
    for (auto _ : state) {
      frame();
      gpu::ReadPixels({0, 0, 1, 1});
    }
  } else {
    bench::RunWithoutAllocating(state, frame);
  }
  ExpectCount(state, "draw_calls", gpu::GetStats().draw_calls, 1);
  gpu::SetPixelsEnabled(true);
}
BENCHMARK(GpuQuadsOfOneSheet)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// A layer of overlapping sprites, each a step nearer in depth than the one before it, as the batcher gives them, with
/// a sprite more before them all every other frame, so that every other sprite moves a step in depth: rasterised
/// within the damage and waited for. What is drawn again of the layer, as a share of what a frame draws, must stay
/// within a tenth, as it is now (the extra sprite alone, about a thousandth): drawn again whole, the sprites that only
/// moved in depth would come to all of it.
void SpritesMovedInDepth(benchmark::State& state) {
  const DrawStage stage;
  const platform::Texture2D sheet(platform::Bitmap(256, 256, 0xFF336699));
  const platform::RenderTexture layer(256, 256);
  bool extra = false;
  const auto frame = [&] {
    gpu::BeginFrame();
    const gpu::TargetScope scope(&layer);
    gpu::Clear({.color = platform::BLACK, .depth = true, .stencil = true});
    float depth = 1498976;
    const auto sprite = [&](float x, float y) {
      const auto corner = [&](float dx, float dy, float u, float v) {
        return platform::Vertex{{x + dx, y + dy, depth}, u, v, platform::WHITE};
      };
      gpu::DrawQuad({.pipeline = {.depth = platform::DepthMode::TestAndWrite}, .texture = &sheet},
                    {corner(0, 16, 0, 1), corner(16, 16, 1, 1), corner(16, 0, 1, 0), corner(0, 0, 0, 0)});
      depth -= 0.125F;
    };
    extra = !extra;
    if (extra) sprite(240, 240);
    for (int i = 0; i < SPRITES; ++i) sprite(Scatter(i, 7), Scatter(i, 13));
    gpu::Flush();
    gpu::ReadPixels({0, 0, 1, 1});
  };
  // The first frame has nothing to compare with.
  frame();
  int64_t drawn = 0;
  int64_t redrawn = 0;
  for (auto _ : state) {
    frame();
    drawn += gpu::GetStats().texture_pixels_drawn;
    redrawn += gpu::GetStats().texture_pixels_redrawn;
  }
  const double share = drawn > 0 ? static_cast<double>(redrawn) / static_cast<double>(drawn) : 0;
  state.counters["redrawn_share"] = share;
  if (share > 0.1) state.SkipWithError(("a share of " + std::to_string(share) + " is drawn again").c_str());
}
BENCHMARK(SpritesMovedInDepth)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// Batching and composing sprites that alternate between four sheets, without the rasteriser.
void OffscreenCompositePass(benchmark::State& state) {
  const DrawStage stage;
  std::array<std::shared_ptr<Image>, 4> sheets;
  for (auto& sheet : sheets) sheet = DrawStage::MakeImage(platform::Bitmap(64, 64, 0xFF336699));
  const auto scene = [&](Graphics& g, Offscreen&) {
    for (int i = 0; i < SPRITES; ++i) g.DrawImage(sheets[i % 4], Scatter(i, 7), Scatter(i, 13), 0, 0, 16, 16);
    return true;
  };
  const auto target = Offscreen::CreateOffscreen(
      scene, {},
      [] {
        return Offscreen::Layout{256, 256};
      },
      0);
  gpu::SetPixelsEnabled(false);
  bench::RunWithoutAllocating(state, [] {
    gpu::BeginFrame();
    platform::Camera::RunAll();
    Image::UnuseExpirationImages();
  });
  ExpectCount(state, "draw_calls", gpu::GetStats().draw_calls, 4);
  gpu::SetPixelsEnabled(true);
}
BENCHMARK(OffscreenCompositePass)->Unit(benchmark::kMicrosecond);

/// Packs 300 images into an atlas whose side is the first argument; with a second argument of 1, by a saved hint.
void AtlasPacking(benchmark::State& state) {
  DrawStage stage;
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  std::mt19937 random(1);
  Vector<std::shared_ptr<Image>> images;
  for (int i = 0; i < 300; ++i) {
    const int width = 8 + static_cast<int>(random() % 56);
    images.Add(DrawStage::MakeImage(platform::Bitmap(width, 8 + static_cast<int>(random() % 56), 0xFF336699)));
    images.LastElement()->SetName(String("sprite") + i);
  }
  std::optional<String> hint;
  const auto pack = [&] {
    atlases.Dispose();
    for (const auto& image : images) image->imageAtlasId_ = 0;
    atlases.ImageToAtlas(0, 1, static_cast<int>(state.range(0)), images, hint);
  };
  pack();
  if (state.range(1) != 0) hint = atlases.GetAtlas(0)->GetHint();
  for (auto _ : state) pack();

  stage.Paint([&](Graphics& g) {
    for (const auto& image : images) g.DrawImage(image, 0, 0);
  });
  ExpectCount(state, "uploads", gpu::GetStats().texture_uploads, 1);
  atlases.Dispose();
}
BENCHMARK(AtlasPacking)->Args({1024, 0})->Args({2048, 0})->Args({1024, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vomel
