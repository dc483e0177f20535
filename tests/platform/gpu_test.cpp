#include "platform/engine/gpu.h"

#include <GLES3/gl31.h>
// After the core header, which it needs.
#include <GLES2/gl2ext.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/gl_device.h"
#include "platform/engine/texture.h"
#include "support/allocation_counter.h"

namespace platform {
namespace {

constexpr uint32_t ARGB_BLACK = 0xFF000000;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;

/// Each channel may be off by one, as blending rounds.
MATCHER_P(IsAbout, expected, "") {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1) return false;
  }
  return true;
}

/// Between OpenGL's bytes R, G, B, A and ARGB values.
uint32_t FromRgbaBytes(uint32_t pixel) { return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF); }

/// What the window's back buffer holds, from its top row.
Bitmap ReadWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Bitmap pixels(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
  for (uint32_t& pixel : pixels.pixels()) pixel = FromRgbaBytes(pixel);
  pixels.FlipRows();
  return pixels;
}

/// A picture in which every pixel of a screen of 256 × 336 has a colour of its own.
Bitmap EveryPixelApart() {
  Bitmap picture(256, 336);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      picture.At(x, y) = 0xFF000000 | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
                         static_cast<uint32_t>(y >> 8) << 6 | static_cast<uint32_t>((x * 7 + y * 3) & 0x3F);
    }
  }
  return picture;
}

class GpuTest : public testing::Test {
 protected:
  GpuTest() { gpu::BeginFrame(); }

  static uint32_t Pixel(int x, int y) { return gpu::ReadPixels({x, y, 1, 1}).At(0, 0); }
  static void Fill(const FloatRect& area, uint32_t argb, const PipelineState& pipeline = {}) {
    gpu::DrawRect({.pipeline = pipeline}, area, Color::FromArgb(argb));
  }
  /// Fills a column of the target at a depth.
  static void FillColumn(float x, float depth, uint32_t argb, DepthMode mode = DepthMode::TestAndWrite) {
    const auto corner = [&](float dx, float y) { return Vertex{{x + dx, y, depth}, 0, 0, Color::FromArgb(argb)}; };
    gpu::DrawQuad({.pipeline = {.depth = mode}}, {corner(0, 0), corner(1, 0), corner(1, 999), corner(0, 999)});
  }

  std::optional<Engine> engine_{std::in_place, window::Options{.width = 256, .height = 336, .headless = true}};
};

using GpuThreadTest = GpuTest;

TEST_F(GpuTest, TexturesAndTargetsKeepTheirTopUpAndStaySharp) {
  Bitmap corners(2, 2, RED);
  corners.At(1, 0) = GREEN;
  corners.At(0, 1) = BLUE;
  const Texture2D texture(corners);
  const RenderTexture target(4, 4);
  {
    const gpu::TargetScope scope(&target);
    gpu::DrawRect({.texture = &texture}, {0, 0, 2, 2});
    EXPECT_EQ(gpu::ReadPixels({0, 0, 2, 2}), corners);
    EXPECT_EQ(Pixel(3, 3), 0U);
  }
  gpu::DrawRect({.texture = &target}, {10, 20, 12, 12});

  const Bitmap screen = gpu::ReadScreen();
  EXPECT_EQ(screen.Crop({10, 20, 3, 3}), Bitmap(3, 3, RED));
  EXPECT_EQ(screen.Crop({13, 20, 3, 3}), Bitmap(3, 3, GREEN));
  EXPECT_EQ(screen.Crop({10, 23, 3, 3}), Bitmap(3, 3, BLUE));
  EXPECT_EQ(screen.Crop({16, 20, 6, 12}), Bitmap(6, 12, ARGB_BLACK));
  EXPECT_THROW(gpu::ReadPixels({250, 0, 7, 1}), std::out_of_range);
}

TEST_F(GpuTest, BlendsGiveTheirFormulasInColourAndAlpha) {
  // s = (200, 100, 0) with a = 0.4, on d = (100, 150, 250) with alpha 0.8.
  const std::pair<Blend, uint32_t> cases[] = {{Blend::Replace, 0x66C86400},  {Blend::Alpha, 0xE08C8296},
                                              {Blend::Add, 0xF5B4BEFA},      {Blend::Dim, 0xE03C5A96},
                                              {Blend::Subtract, 0xA3146EFA}, {Blend::SubtractOver, 0x14146EFA},
                                              {Blend::Keep, 0xCC6496FA}};
  const RenderTexture target(2, 2);
  const gpu::TargetScope scope(&target);
  for (const auto& [blend, expected] : cases) {
    gpu::Clear({.color = Color::FromArgb(0xCC6496FA)});
    Fill({0, 0, 2, 2}, 0x66C86400, {.blend = blend});
    EXPECT_THAT(Pixel(0, 0), IsAbout(expected)) << static_cast<int>(blend);
  }
}

TEST_F(GpuTest, ShadingsCombineTexelTintAndVertexColour) {
  const Texture2D texture(Bitmap(1, 1, 0x80C86400));
  const std::pair<Shading, uint32_t> cases[] = {
      {Shading::Texel, 0x80C86400}, {Shading::Modulate, 0x80646400}, {Shading::Tint, 0x804B4B20}};
  const RenderTexture target(2, 2);
  const gpu::TargetScope scope(&target);
  for (const auto& [shading, expected] : cases) {
    gpu::DrawRect({{.blend = Blend::Replace, .shading = shading}, &texture, {0, 0, 1, 0.25F}}, {0, 0, 2, 2},
                  {0.5F, 1, 1, 1});
    EXPECT_THAT(Pixel(0, 0), IsAbout(expected)) << static_cast<int>(shading);
  }
}

TEST_F(GpuTest, AlphaTestsCutAtOnePercentFromEitherEnd) {
  const std::pair<AlphaTest, std::string> cases[] = {{AlphaTest::Off, "####"},
                                                     {AlphaTest::Visible, ".###"},
                                                     {AlphaTest::Opaque, "...#"},
                                                     {AlphaTest::Translucent, "###."}};
  for (const auto& [test, expected] : cases) {
    std::string drawn;
    for (const uint32_t alpha : {2, 3, 252, 253}) {
      gpu::BeginFrame();
      Fill({0, 0, 1, 1}, alpha << 24 | 0xFF0000, {.blend = Blend::Replace, .alpha_test = test});
      drawn += Pixel(0, 0) == RED ? '#' : '.';
    }
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(GpuTest, TheDepthBufferTellsTheFinestStepsApartThroughALongFrame) {
  // Column by column, the nearer of two neighbouring depths is drawn first and must stay.
  for (int x = 0; x < 256; ++x) {
    const float depth = 1498976 - static_cast<float>(x) * 100.125F;
    FillColumn(static_cast<float>(x), depth - 0.125F, GREEN);
    FillColumn(static_cast<float>(x), depth, RED);
  }
  EXPECT_EQ(gpu::ReadPixels({0, 0, 256, 1}), Bitmap(256, 1, GREEN));
}

TEST_F(GpuTest, DepthIsWrittenAndClearedOnlyWhenAsked) {
  FillColumn(0, 10, GREEN, DepthMode::Test);
  FillColumn(0, FAR_DEPTH, RED);
  EXPECT_EQ(Pixel(0, 0), RED);
  FillColumn(0, -5, BLUE);  // Out of range, but not lost.
  FillColumn(0, 500, GREEN);
  gpu::Clear({.stencil = true});
  FillColumn(0, 500, GREEN);
  EXPECT_EQ(Pixel(0, 0), BLUE);
  gpu::Clear({.depth = true});
  EXPECT_EQ(Pixel(0, 0), BLUE);
  FillColumn(0, 500, GREEN);
  EXPECT_EQ(Pixel(0, 0), GREEN);
}

TEST_F(GpuTest, StencilAndScissorLimitDrawsButNotClears) {
  Fill({1, 0, 3, 4}, RED, {.blend = Blend::Keep, .stencil = StencilMode::Set});
  Fill({2, 0, 1, 4}, RED, {.blend = Blend::Keep, .stencil = StencilMode::Unset});
  gpu::DrawRect({.pipeline = {.stencil = StencilMode::Inside}, .scissor = PixelRect{0, 1, 9, 2}}, {0, 0, 9, 9},
                Color::FromArgb(GREEN));
  gpu::DrawRect({.scissor = PixelRect{0, 0, -1, 9}}, {0, 0, 9, 9});
  Bitmap expected(5, 5, ARGB_BLACK);
  expected.Fill({1, 1, 1, 2}, GREEN);
  expected.Fill({3, 1, 1, 2}, GREEN);
  EXPECT_EQ(gpu::ReadPixels(expected.bounds()), expected);

  gpu::Clear({.color = Color::FromArgb(BLUE)});
  EXPECT_EQ(gpu::ReadPixels(expected.bounds()), Bitmap(5, 5, BLUE));
}

TEST_F(GpuTest, BoundsLimitDrawsClearsAndTheirCountWithinTheirScissor) {
  for (const bool pixels : {false, true}) {
    gpu::SetPixelsEnabled(pixels);
    gpu::BeginFrame();
    {
      const gpu::BoundsScope bounds(PixelRect{1, 1, 4, 4});
      Fill({0, 0, 9, 9}, RED);
      gpu::DrawRect({.scissor = PixelRect{3, 0, 9, 9}}, {0, 0, 9, 9}, Color::FromArgb(GREEN));
      {
        const gpu::BoundsScope none(std::nullopt);
        Fill({0, 0, 1, 1}, BLUE);
      }
      gpu::DrawRect({.scissor = PixelRect{6, 0, 1, 9}}, {0, 0, 9, 9});
      EXPECT_EQ(gpu::GetStats().screen_pixels_drawn, 16 + 8 + 1);
      gpu::Clear({.depth = true});
      EXPECT_EQ(gpu::GetStats().pixels_cleared, 256 * 336 + 16);
    }
    Fill({8, 8, 1, 1}, BLUE);
    EXPECT_EQ(gpu::GetStats().screen_pixels_drawn, 16 + 8 + 1 + 1);
  }
  Bitmap expected(9, 9, ARGB_BLACK);
  expected.Fill({1, 1, 2, 4}, RED);
  expected.Fill({3, 1, 2, 4}, GREEN);
  expected.Fill({0, 0, 1, 1}, BLUE);
  expected.Fill({8, 8, 1, 1}, BLUE);
  EXPECT_EQ(gpu::ReadPixels(expected.bounds()), expected);
}

// A clear within bounds keeps what lies outside them, and counts only what it clears: bounds that reach past the
// target clear the part within it, and bounds that miss it clear nothing.
TEST_F(GpuTest, BoundsLimitClears) {
  struct Case {
    PixelRect bounds;
    PixelRect cleared;
  };
  const PixelRect whole{0, 0, 256, 336};
  for (const Case& each : {Case{{1, 2, 3, 2}, {1, 2, 3, 2}}, Case{{250, 330, 20, 20}, {250, 330, 6, 6}},
                           Case{{-5, -5, 300, 400}, whole}, Case{{300, 0, 4, 4}, {0, 0, 0, 0}}}) {
    gpu::BeginFrame();
    const int64_t before = gpu::GetStats().pixels_cleared;
    {
      const gpu::BoundsScope bounds(each.bounds);
      gpu::Clear({.color = Color::FromArgb(RED), .depth = true, .stencil = true});
    }
    EXPECT_EQ(gpu::GetStats().pixels_cleared - before, static_cast<int64_t>(each.cleared.width) * each.cleared.height);
    Bitmap expected(whole.width, whole.height, ARGB_BLACK);
    expected.Fill(each.cleared, RED);
    EXPECT_EQ(gpu::ReadPixels(whole), expected);
  }
  // A draw that tests the stencil meets it as the clear within bounds left it.
  gpu::BeginFrame();
  Fill({0, 0, 4, 4}, RED, {.blend = Blend::Keep, .stencil = StencilMode::Set});
  {
    const gpu::BoundsScope bounds(PixelRect{0, 0, 2, 4});
    gpu::Clear({.stencil = true});
  }
  gpu::DrawRect({.pipeline = {.stencil = StencilMode::Inside}}, {0, 0, 4, 4}, Color::FromArgb(GREEN));
  Bitmap expected(4, 4, ARGB_BLACK);
  expected.Fill({2, 0, 2, 4}, GREEN);
  EXPECT_EQ(gpu::ReadPixels(expected.bounds()), expected);
}

TEST_F(GpuTest, EqualDrawsMergeAlsoWithPixelsOff) {
  const Texture2D sheet(Bitmap(2, 2, RED));
  const Texture2D other(Bitmap(2, 2, GREEN));
  for (const bool pixels : {false, true}) {
    gpu::SetPixelsEnabled(pixels);
    gpu::BeginFrame();
    // More vertices than 16-bit indices could address.
    for (int i = 0; i < 20000; ++i) gpu::DrawRect({.texture = &sheet}, {i == 19999 ? 5.0F : 0, 0, 1, 1});
    EXPECT_EQ(gpu::GetStats().draw_calls, 1);
    gpu::DrawRect({.texture = &other}, {0, 0, 1, 1});
    EXPECT_EQ(gpu::GetStats().draw_calls, 2);
    EXPECT_EQ(gpu::GetStats().texture_uploads, pixels ? 2 : 0);
    EXPECT_EQ(Pixel(0, 0), pixels ? GREEN : ARGB_BLACK);
    EXPECT_EQ(Pixel(5, 0), pixels ? RED : ARGB_BLACK);
  }
}

TEST_F(GpuTest, ADrawShowsTheTextureAsItWasApplied) {
  std::optional<Texture2D> texture(std::in_place, Bitmap(1, 3, RED));
  const auto drawAt = [&](float x) { gpu::DrawRect({.texture = &*texture}, {x, 0, 1, 3}); };
  drawAt(0);
  texture->Fill({0, 0, 1, 1}, GREEN);
  drawAt(1);
  texture->Apply();
  drawAt(2);
  texture.emplace(Bitmap(1, 3, BLUE));  // Another texture at the same address, while the draw is still pending.
  drawAt(3);
  texture.reset();

  Bitmap expected(4, 3, RED);
  expected.At(2, 0) = GREEN;
  expected.Fill({3, 0, 1, 3}, BLUE);
  EXPECT_EQ(gpu::ReadPixels(expected.bounds()), expected);
}

TEST_F(GpuTest, AFilterChangeTakesEffectBetweenDraws) {
  Bitmap ramp(2, 1, ARGB_BLACK);
  ramp.At(1, 0) = RED;
  Texture2D texture(ramp);
  gpu::DrawRect({.texture = &texture}, {0, 0, 4, 1});
  texture.SetFilter(TextureFilter::Bilinear);
  gpu::DrawRect({.texture = &texture}, {0, 1, 4, 1});
  EXPECT_EQ(Pixel(1, 0), ARGB_BLACK);
  EXPECT_THAT(Pixel(1, 1), IsAbout(0xFF400000));
}

TEST_F(GpuTest, BadIndicesAreRefused) {
  const std::array<Vertex, 3> vertices{};
  EXPECT_THROW(gpu::Draw({}, vertices, std::array<uint16_t, 3>{0, 1, 3}), std::out_of_range);
}

TEST_F(GpuTest, TheScreenGrowsAndCanBeCopied) {
  gpu::ResizeScreen(900, 700);
  gpu::BeginFrame();
  Fill({450, 350, 450, 350}, RED);
  EXPECT_EQ(gpu::ReadScreen().At(899, 699), RED);

  for (const auto buffers : {RenderTexture::Buffers::ColourDepthAndStencil, RenderTexture::Buffers::ColourOnly}) {
    const RenderTexture copy(2, 2, TextureFormat::ARGB32, TextureFilter::Point, buffers);
    gpu::CopyScreen(copy);
    const gpu::TargetScope scope(&copy);
    EXPECT_EQ(Pixel(1, 1), RED);
    EXPECT_EQ(Pixel(1, 0), ARGB_BLACK);
  }
}

TEST_F(GpuTest, TheKeptFrameStaysAsItWasAndANewFrameNeedsNoCopyOfIt) {
  const auto kept = [](int x) {
    const gpu::TargetScope scope(gpu::KeptFrame());
    return Pixel(x, 0);
  };
  EXPECT_EQ(gpu::KeptFrame(), nullptr);
  Fill({0, 0, 10, 10}, RED);
  gpu::KeepFrame();
  EXPECT_EQ(gpu::GetStats().pixels_copied, 0);
  // Drawing on goes on over a copy, the only one.
  Fill({5, 0, 10, 10}, GREEN);
  Fill({20, 0, 10, 10}, GREEN);
  EXPECT_EQ(gpu::GetStats().pixels_copied, 256 * 336);
  EXPECT_EQ(Pixel(7, 0), GREEN);
  EXPECT_EQ(Pixel(2, 0), RED);
  EXPECT_EQ(kept(7), RED);
  EXPECT_EQ(kept(22), ARGB_BLACK);

  gpu::KeepFrame();
  gpu::BeginFrame();
  EXPECT_EQ(gpu::GetStats().pixels_copied, 0);
  EXPECT_EQ(Pixel(7, 0), ARGB_BLACK);
  EXPECT_EQ(kept(2), RED);
  EXPECT_EQ(kept(7), GREEN);
  EXPECT_EQ(kept(22), GREEN);

  // A kept frame keeps its size; a frame that is not kept is lost with its size.
  Fill({0, 0, 10, 10}, GREEN);
  gpu::KeepFrame();
  gpu::ResizeScreen(300, 400);
  Fill({0, 0, 300, 400}, BLUE);
  EXPECT_EQ(gpu::KeptFrame()->width(), 256);
  EXPECT_EQ(kept(7), GREEN);
  gpu::ResizeScreen(256, 336);
  gpu::BeginFrame();
  EXPECT_EQ(kept(7), GREEN);
}

// A software rasteriser clears part of a framebuffer with depth and stencil several times slower than one without,
// also where only its colour is cleared; the screen's draws use neither in most frames. So a colour is cleared apart,
// and depth and stencil only where a draw may have changed them since they were last cleared whole. Draws, and the
// frames after them, see them as if every clear had cleared them: mid-frame, on a layer within bounds, and where the
// kept frame is copied onto a screen whose depth was used when its own was not.
TEST_F(GpuTest, DepthAndStencilAreClearedOnlyWhereADrawMayHaveUsedThem) {
  constexpr int64_t SCREEN = 256 * 336;
  const auto frame = [] {
    gpu::BeginFrame();
    gpu::Flush();
    return gpu::GetStats().depth_and_stencil_recleared;
  };
  const auto kept_screen = [] {
    gpu::KeepFrame();
    return gpu::KeptFrame();
  };
  const RenderTexture layer(8, 8);
  const auto paint_layer = [&](float depth, uint32_t argb) {
    const gpu::TargetScope scope(&layer);
    const gpu::BoundsScope bounds(PixelRect{0, 0, 4, 8});
    gpu::Clear({.color = Color::FromArgb(BLUE), .depth = true, .stencil = true});
    FillColumn(1, depth, argb, DepthMode::Test);
    FillColumn(2, 500, GREEN);
    return Pixel(1, 0);
  };
  // The first frame cleared them whole.
  EXPECT_EQ(frame(), 0);
  Fill({0, 0, 10, 10}, RED);
  EXPECT_EQ(frame(), 0);

  // Mid-frame, after a clear of them that had nothing to clear.
  Fill({0, 0, 10, 10}, RED, {.blend = Blend::Keep, .stencil = StencilMode::Set});
  Fill({0, 0, 9, 9}, GREEN, {.stencil = StencilMode::Inside});
  FillColumn(20, 500, GREEN);
  FillColumn(20, 900, RED, DepthMode::Test);
  EXPECT_EQ(Pixel(0, 0), GREEN);
  EXPECT_EQ(Pixel(9, 0), ARGB_BLACK);
  EXPECT_EQ(Pixel(20, 0), GREEN);
  EXPECT_EQ(paint_layer(500, GREEN), GREEN);
  EXPECT_EQ(gpu::GetStats().depth_and_stencil_recleared, 4 * 8);
  const RenderTexture* used = kept_screen();
  gpu::Flush();

  // The screen whose depth was not used is kept and drawn on over a copy, on the one that holds a depth of 500: the
  // copy brings the kept frame's depth, the far one.
  gpu::BeginFrame();
  const RenderTexture* unused = kept_screen();
  ASSERT_NE(unused, used);
  FillColumn(20, 900, RED, DepthMode::Test);
  EXPECT_EQ(Pixel(20, 0), RED);
  EXPECT_EQ(gpu::KeptFrame(), unused);
  // A layer cleared within bounds is cleared there in every frame that its draws use depth.
  EXPECT_EQ(paint_layer(900, RED), RED);
  EXPECT_EQ(frame(), SCREEN);
  EXPECT_EQ(frame(), 0);
}

// The kept frame is only ever sampled for its colours, so it shares the screen's depth and stencil, as one buffer: a
// frame that goes on over a copy of it goes on from the depth that it left, and a resized screen has its own.
TEST_F(GpuTest, TheKeptFrameSharesTheScreensDepthAndStencil) {
  const auto depthBuffer = [](const RenderTexture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, gl::Device::StorageOf(target).names.framebuffer);
    GLint name = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return static_cast<GLuint>(name);
  };
  FillColumn(3, 10, RED);
  gpu::KeepFrame();
  // The frame goes on over a copy: the column behind the red one is hidden, the one in front is not.
  FillColumn(3, 20, GREEN);
  FillColumn(4, 20, GREEN);
  FillColumn(4, 5, BLUE);
  EXPECT_EQ(Pixel(3, 0), RED);
  EXPECT_EQ(Pixel(4, 0), BLUE);
  const RenderTexture* kept = gpu::KeptFrame();
  // The screen itself becomes the kept frame.
  gpu::KeepFrame();
  const RenderTexture* screen = gpu::KeptFrame();
  ASSERT_NE(kept, screen);
  EXPECT_NE(depthBuffer(*screen), 0U);
  EXPECT_EQ(depthBuffer(*kept), depthBuffer(*screen));

  // A depth drawn on one of the two is in the buffer when the other is cleared, so the clear clears it: on the other,
  // whose own draws have used no depth since its last clear, a column behind that depth is drawn.
  gpu::BeginFrame();
  gpu::KeepFrame();
  gpu::BeginFrame();
  gpu::Flush();
  FillColumn(5, 10, RED);
  gpu::KeepFrame();
  gpu::BeginFrame();
  FillColumn(5, 20, GREEN, DepthMode::Test);
  EXPECT_EQ(Pixel(5, 0), GREEN);

  gpu::ResizeScreen(300, 400);
  gpu::BeginFrame();
  FillColumn(299, 10, RED);
  FillColumn(299, 20, GREEN);
  EXPECT_EQ(Pixel(299, 399), RED);
  EXPECT_EQ(gpu::KeptFrame()->width(), 256);
  gpu::KeepFrame();
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer(*gpu::KeptFrame()));
  GLint width = 0;
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
  EXPECT_EQ(width, 300);
}

// With a software rasteriser the screen is held in the window's order, each pixel as the bytes B, G, R, A, so that
// reading it back on its way to the window is a copy of memory; a GPU keeps it as it was. Its alpha stays at one, as
// the screen has none, also under translucent draws and clears.
TEST_F(GpuTest, ASoftwareRasterisersScreenIsHeldInTheWindowsOrder) {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");

  gpu::Clear({.color = Color::FromArgb(0x20304050)});
  Fill({0, 0, 256, 1}, RED);
  Fill({0, 100, 256, 100}, 0x40FFFFFF, {.blend = Blend::Replace});
  // The screen itself becomes the kept frame.
  gpu::KeepFrame();
  const RenderTexture& screen = *gpu::KeptFrame();
  gpu::Flush();
  const gl::Storage& storage = gl::Device::StorageOf(screen);
  EXPECT_EQ(storage.in_window_order, software) << renderer;
  glBindTexture(GL_TEXTURE_2D, storage.names.texture);
  GLint format = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  EXPECT_EQ(format, software ? GL_BGRA_EXT : GL_RGB8) << renderer;

  const Bitmap pixels = gpu::ReadScreen();
  EXPECT_EQ(pixels.Crop({0, 0, 256, 1}), Bitmap(256, 1, RED));
  EXPECT_EQ(pixels.At(0, 150), 0xFFFFFFFF);
  EXPECT_EQ(pixels.At(0, 50), 0xFF304050);
}

// What reaches the window is the screen, the right way up and in its colours: at the screen's size, where it is a
// copy, and stretched over a larger or a smaller window. The screen holds what any target of its size would: here a
// picture shown at a scale that is no whole number, as the island is while zoomed, over shapes at its corners.
TEST_F(GpuTest, TheWindowShowsTheScreenTheRightWayUpAndInItsColours) {
  const Texture2D picture(EveryPixelApart().Crop({0, 0, 40, 30}));
  const auto paint = [&] {
    gpu::DrawRect({.texture = &picture}, {13.3F, 7.6F, 101.7F, 77.9F}, WHITE, {0.1F, 0.05F, 0.83F, 0.9F});
    gpu::DrawRect({.texture = &picture}, {120, 90, 136 * 0.95F, 102 * 0.95F}, Color::FromArgb(0xC0FFFFFF));
    Fill({0, 0, 64, 48}, RED);
    Fill({192, 288, 64, 48}, BLUE);
    Fill({0, 288, 64, 48}, GREEN);
  };
  const RenderTexture target(256, 336, TextureFormat::RGB24);
  Bitmap expected;
  {
    const gpu::TargetScope scope(&target);
    gpu::Clear({.color = BLACK, .depth = true, .stencil = true});
    paint();
    expected = gpu::ReadPixels({0, 0, 256, 336});
  }
  paint();
  const Bitmap screen = gpu::ReadScreen();
  ASSERT_EQ(screen, expected);
  EXPECT_EQ(screen.At(0, 0), RED);
  EXPECT_EQ(screen.At(255, 335), BLUE);

  gpu::Present(256, 336);
  EXPECT_EQ(ReadWindow(256, 336), screen);

  // Stretched, each pixel of the window shows the pixel of the screen under its centre; those beside an edge between
  // two colours of the screen are not checked, as the copy may round either way there. The window keeps its size, and
  // the copy stands on its bottom left corner, as OpenGL counts.
  for (const float scale : {1.5F, 0.75F}) {
    const int width = static_cast<int>(256 * scale);
    const int height = static_cast<int>(336 * scale);
    gpu::Present(width, height);
    const Bitmap window = ReadWindow(256, 336);
    int checked = 0;
    for (int y = std::max(336 - height, 0); y < 336; ++y) {
      for (int x = 0; x < std::min(width, 256); ++x) {
        const int from_x = static_cast<int>((static_cast<float>(x) + 0.5F) / scale);
        const int from_y = static_cast<int>((static_cast<float>(y - (336 - height)) + 0.5F) / scale);
        const uint32_t shown = screen.At(from_x, from_y);
        const int left = std::max(from_x - 1, 0);
        const int top = std::max(from_y - 1, 0);
        const PixelRect around{left, top, std::min(from_x + 2, 256) - left, std::min(from_y + 2, 336) - top};
        if (screen.Crop(around) != Bitmap(around.width, around.height, shown)) continue;
        ++checked;
        ASSERT_EQ(window.At(x, y), shown) << scale << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(checked, 256 * 336 / 4) << scale;
  }
}

// The kept frame, which a dialog shows scaled to a window resized under it, is drawn as a picture with the same
// pixels is, texel for texel: at its size, and at scales that are no whole number, where pixels' centres meet the
// edges between texels.
TEST_F(GpuTest, TheKeptFrameIsDrawnAsAPictureOfItsPixelsIs) {
  const Texture2D picture(EveryPixelApart());
  gpu::DrawRect({.pipeline = {.blend = Blend::Replace}, .texture = &picture}, {0, 0, 256, 336});
  gpu::KeepFrame();
  gpu::BeginFrame();
  ASSERT_NE(gpu::KeptFrame(), nullptr);
  const FloatRect areas[] = {{0, 0, 256, 336},
                             {10.5F, 3.25F, 179.2F, 235.2F},
                             {-3.7F, 20.1F, 301.3F, 394.9F},
                             {0, 0, 128, 168},
                             {1, 1, 341.333F, 448}};
  for (const FloatRect& area : areas) {
    const auto draw = [&](const Texture& texture) {
      const RenderTexture target(256, 336);
      const gpu::TargetScope scope(&target);
      gpu::DrawRect({.pipeline = {.blend = Blend::Replace}, .texture = &texture}, area);
      return gpu::ReadPixels({0, 0, 256, 336});
    };
    EXPECT_EQ(draw(*gpu::KeptFrame()), draw(picture)) << area.x << ", " << area.y << ", " << area.width;
  }
}

TEST_F(GpuTest, StatsCountThePixelsThatDrawsCoverClearsAndCopies) {
  const RenderTexture target(8, 8);
  for (const bool pixels : {false, true}) {
    gpu::SetPixelsEnabled(pixels);
    gpu::BeginFrame();
    EXPECT_EQ(gpu::GetStats().pixels_cleared, 256 * 336);
    Fill({0, 0, 10, 10}, RED);
    Fill({5, 5, 10, 10}, RED);      // overdraw counts in full
    Fill({250, 330, 10, 10}, RED);  // half outside, both ways
    gpu::DrawRect({.scissor = PixelRect{0, 0, 4, 4}}, {2, 2, 10, 10});
    const std::array<Vertex, 3> triangle{{{{0, 0}}, {{20, 0}}, {{0, 20}}}};
    gpu::Draw({}, triangle, std::array<uint16_t, 3>{0, 1, 2});
    EXPECT_EQ(gpu::GetStats().screen_pixels_drawn, 100 + 100 + 6 * 6 + 2 * 2 + 200);
    {
      const gpu::TargetScope scope(&target);
      gpu::Clear({.depth = true});
      Fill({-4, 0, 8, 8}, RED);
    }
    EXPECT_EQ(gpu::GetStats().texture_pixels_drawn, 32);
    EXPECT_EQ(gpu::GetStats().pixels_cleared, 256 * 336 + 64);
    gpu::CopyScreen(target);
    EXPECT_EQ(gpu::GetStats().pixels_copied, 64);
  }
}

// A picture that an opaque rectangle covers at once is never shaded, as the software rasteriser would shade it in full.
TEST_F(GpuTest, WhatAnUprightOpaqueRectangleCoversAtOnceIsNotDrawn) {
  struct Case {
    const char* what;
    PipelineState under;
    FloatRect over;
    PipelineState over_pipeline;
    std::optional<PixelRect> scissor;
    bool dropped;
    uint32_t pixel = GREEN;
  };
  const PipelineState replace{.blend = Blend::Replace};
  const PipelineState cut{.blend = Blend::Replace, .alpha_test = AlphaTest::Visible};
  const Case cases[] = {
      {"covered", {}, {0, 0, 20, 20}, replace, {}, true},
      {"covered exactly, with a depth test", {.depth = DepthMode::Test}, {2, 2, 10, 10}, replace, {}, true},
      {"writes depth", {.depth = DepthMode::TestAndWrite}, {0, 0, 20, 20}, replace, {}, false},
      {"writes the stencil", {.stencil = StencilMode::Set}, {0, 0, 20, 20}, replace, {}, false},
      {"reaches out", {}, {3, 0, 20, 20}, replace, {}, false, RED},
      {"on half pixels", {}, {0.5F, 0.5F, 20, 20}, replace, {}, false},
      {"blended over", {}, {0, 0, 20, 20}, {.blend = Blend::Add}, {}, false, 0xFFFFFF00},
      {"cut by an alpha test", {}, {0, 0, 20, 20}, cut, {}, false},
      {"scissored to the picture", {}, {0.5F, 0.5F, 20, 20}, replace, PixelRect{2, 2, 10, 10}, true},
      {"scissored off it", {}, {0, 0, 20, 20}, replace, PixelRect{0, 0, 5, 20}, false},
  };
  for (const Case& test : cases) {
    gpu::BeginFrame();
    Fill({2, 2, 10, 10}, RED, test.under);
    gpu::DrawRect({.pipeline = test.over_pipeline, .scissor = test.scissor}, test.over, Color::FromArgb(GREEN));
    const gpu::Stats stats = gpu::GetStats();
    EXPECT_EQ(stats.draw_calls, test.dropped ? 1 : 2) << test.what;
    const PixelRect over = test.scissor.value_or(PixelRect{0, 0, 256, 336});
    const float width = std::min(test.over.x + test.over.width, static_cast<float>(over.x + over.width)) -
                        std::max(test.over.x, static_cast<float>(over.x));
    const float height = std::min(test.over.y + test.over.height, static_cast<float>(over.y + over.height)) -
                         std::max(test.over.y, static_cast<float>(over.y));
    EXPECT_EQ(stats.screen_pixels_drawn, std::llround(width * height) + (test.dropped ? 0 : 100)) << test.what;
    EXPECT_EQ(Pixel(2, 2), test.pixel) << test.what;
  }
}

TEST_F(GpuTest, TheShaderCompilerIsLetGoAfterTheFrameThatNeededIt) {
  // A new context compiles its programs afresh; the driver's compiler comes with the first.
  Fill({0, 0, 4, 4}, RED);
  gpu::Flush();
  const int64_t compiling = support::HeapInUse();
  gpu::BeginFrame();
  EXPECT_LT(support::HeapInUse(), compiling - (int64_t{1} << 20));
  // And comes back for a program that is new.
  Fill({0, 0, 4, 4}, GREEN, {.alpha_test = AlphaTest::Visible});
  EXPECT_EQ(Pixel(0, 0), GREEN);
}

// Spread over a thread for every core, the software rasteriser cost twice the CPU for the game's small frames.
TEST(GpuRasteriserTest, DrawsInTheDrawingThreadUnlessToldOtherwise) {
  unsetenv("LP_NUM_THREADS");
  const Engine engine(window::Options{.width = 256, .height = 336, .headless = true});
  gpu::BeginFrame();
  gpu::DrawRect({}, {0, 0, 10, 10}, Color::FromArgb(RED));
  EXPECT_EQ(gpu::ReadPixels({0, 0, 1, 1}).At(0, 0), RED);
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    EXPECT_THAT(name, Not(testing::StartsWith("llvmpipe")));
  }
  // Programs that the game opens do not inherit the choice.
  EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
}

TEST_F(GpuTest, TexturesOutliveTheContext) {
  const Texture2D texture(Bitmap(1, 1, GREEN));
  gpu::DrawRect({.texture = &texture}, {0, 0, 1, 1});
  engine_.reset();
  EXPECT_THROW(gpu::BeginFrame(), std::logic_error);
  engine_.emplace(window::Options{.headless = true});
  gpu::DrawRect({.texture = &texture}, {0, 0, 1, 1});
  EXPECT_EQ(Pixel(0, 0), GREEN);
}

TEST_F(GpuThreadTest, PixelsOnlyTheGpuHoldsAreReadBackWhenAskedFor) {
  Bitmap picture(3, 2, RED);
  picture.At(2, 1) = 0x80102030;
  Texture2D drawn(picture);
  Texture2D kept(picture);
  kept.KeepPixels();
  const auto onWorker = [](auto work) {
    bool refused = false;
    std::thread([&] {
      try {
        work();
      } catch (const std::logic_error&) {
        refused = true;
      }
    }).join();
    return refused;
  };
  const auto readOnWorker = [&](const Texture2D& texture) { return onWorker([&] { texture.pixels(); }); };
  EXPECT_FALSE(readOnWorker(drawn));
  gpu::DrawRect({.texture = &drawn}, {0, 0, 3, 2});
  gpu::DrawRect({.texture = &kept}, {0, 2, 3, 2});
  gpu::Flush();
  EXPECT_TRUE(readOnWorker(drawn));
  EXPECT_FALSE(readOnWorker(kept));
  EXPECT_EQ(drawn.pixels(), picture);

  // Written while only the GPU holds the rest: the blocks wait, on any thread, and show once applied.
  gpu::DrawRect({.texture = &drawn}, {0, 0, 3, 2});
  drawn.Fill({0, 0, 1, 1}, GREEN);
  drawn.Apply();
  gpu::DrawRect({.texture = &drawn}, {4, 0, 3, 2});
  EXPECT_FALSE(onWorker([&] {
    drawn.SetPixels(1, 1, Bitmap(1, 1, BLUE));
    drawn.Apply();
    drawn.Fill({1, 0, 1, 1}, BLUE);
  }));
  EXPECT_THROW(drawn.Fill({2, 1, 2, 1}, BLUE), std::out_of_range);
  gpu::DrawRect({.texture = &drawn}, {8, 0, 3, 2});
  Bitmap shown = picture;
  shown.At(0, 0) = GREEN;
  EXPECT_EQ(Pixel(4, 0), GREEN);
  EXPECT_EQ(Pixel(5, 0), RED);
  shown.At(1, 1) = BLUE;
  EXPECT_EQ(Pixel(9, 1), BLUE);
  EXPECT_EQ(Pixel(9, 0), RED);
  shown.At(1, 0) = BLUE;
  EXPECT_EQ(drawn.pixels(), shown);
}

TEST_F(GpuTest, ABlankTextureHoldsNoPixelsInMainMemoryUntilTheyAreRead) {
  const int64_t before = support::HeapInUse();
  Texture2D glyphs(1024, 1024, TextureFormat::Alpha8);
  Texture2D opaque(2, 1, TextureFormat::RGB24);
  EXPECT_LT(support::HeapInUse() - before, 64 << 10);

  // Blank but for what was written: transparent white, opaque black.
  glyphs.SetPixels(1, 0, Bitmap(1, 1, 0x80FFFFFF));
  glyphs.Apply();
  opaque.Fill({1, 0, 1, 1}, RED);
  opaque.Apply();
  Fill({0, 0, 4, 1}, BLUE);
  gpu::DrawRect({.pipeline = {.blend = Blend::Alpha}, .texture = &glyphs}, {0, 0, 2, 1}, WHITE,
                {0, 1 - 1.0F / 1024, 2.0F / 1024, 1.0F / 1024});
  gpu::DrawRect({.texture = &opaque}, {2, 0, 2, 1});
  EXPECT_EQ(Pixel(0, 0), BLUE);
  EXPECT_THAT(Pixel(1, 0), IsAbout(0xFF8080FF));
  EXPECT_EQ(Pixel(2, 0), ARGB_BLACK);
  EXPECT_EQ(Pixel(3, 0), RED);
  EXPECT_EQ(gpu::GetStats().pixels_uploaded, 2) << "only the pixels written go up; the GPU clears the rest";
  EXPECT_EQ(glyphs.pixels().At(0, 0), 0x00FFFFFFU);
  EXPECT_EQ(glyphs.pixels().At(1, 0), 0x80FFFFFFU);

  // Read before the GPU ever had them, the pixels are made here.
  Texture2D unseen(2, 2);
  unseen.Fill({0, 1, 2, 1}, GREEN);
  const Bitmap expected = [] {
    Bitmap pixels(2, 2);
    pixels.Fill({0, 1, 2, 1}, GREEN);
    return pixels;
  }();
  EXPECT_EQ(unseen.pixels(), expected);
  unseen.Apply();
  const RenderTexture target(2, 2);
  const gpu::TargetScope scope(&target);
  gpu::DrawRect({.texture = &unseen}, {0, 0, 2, 2});
  EXPECT_EQ(gpu::ReadPixels({0, 0, 2, 2}), expected);
  EXPECT_THROW(Texture2D(-1, 4), std::length_error);
}

TEST_F(GpuTest, AnAlphaOnlyTextureDrawsAndReadsBackAsWhiteWithItsAlpha) {
  // Coverage as a glyph has it: white, from clear to opaque; the colour of a pixel is not kept.
  Bitmap coverage(4, 1, 0x00FFFFFF);
  coverage.At(1, 0) = 0x40FFFFFF;
  coverage.At(2, 0) = 0xC0123456;
  coverage.At(3, 0) = 0xFFFFFFFF;
  Bitmap white = coverage;
  white.At(2, 0) = 0xC0FFFFFF;
  Texture2D alpha(coverage, TextureFormat::Alpha8);
  const Texture2D full(white);
  const Color tint = Color::FromArgb(0xFF2080FF);
  Fill({0, 0, 8, 2}, 0xFF604020);
  gpu::DrawRect({.texture = &alpha}, {0, 0, 4, 1}, tint);
  gpu::DrawRect({.texture = &full}, {0, 1, 4, 1}, tint);
  const Bitmap drawn = gpu::ReadPixels({0, 0, 4, 2});
  EXPECT_EQ(drawn.Crop({0, 0, 4, 1}), drawn.Crop({0, 1, 4, 1}));
  EXPECT_EQ(drawn.At(3, 0), 0xFF2080FF);
  gpu::Flush();
  EXPECT_EQ(alpha.pixels(), white);

  // Written after the GPU took the pixels, and over a lost context.
  gpu::DrawRect({.texture = &alpha}, {4, 0, 4, 1});
  alpha.Fill({0, 0, 1, 1}, 0x80000000);
  alpha.Apply();
  engine_.reset();
  engine_.emplace(window::Options{.headless = true});
  gpu::BeginFrame();
  gpu::DrawRect({.texture = &alpha}, {0, 0, 4, 1});
  white.At(0, 0) = 0x80FFFFFF;
  EXPECT_EQ(alpha.pixels(), white);
  EXPECT_EQ(Pixel(3, 0), 0xFFFFFFFF);
  EXPECT_EQ(Pixel(0, 0), 0xFF808080);
  EXPECT_THROW(RenderTexture(2, 2, TextureFormat::Alpha8), std::invalid_argument);
}

TEST_F(GpuThreadTest, WorkersMakeAndDestroyTextures) {
  std::unique_ptr<Texture2D> texture;
  std::thread([&] { texture = std::make_unique<Texture2D>(Bitmap(1, 1, GREEN)); }).join();
  gpu::DrawRect({.texture = texture.get()}, {0, 0, 1, 1});
  const std::jthread destroyer([&] { texture.reset(); });
  EXPECT_EQ(Pixel(0, 0), GREEN);
  gpu::BeginFrame();
}

TEST_F(GpuTest, CamerasRenderInOrderAndKeepColourButNotDepth) {
  std::string log;
  const auto make = [&](int order, char name) {
    auto camera = Camera::Create(order);
    camera->target = std::make_shared<RenderTexture>(2, 2);
    camera->on_late_update = [&log, name] { log += name; };
    camera->on_render = [&log, name] { log += static_cast<char>(std::toupper(name)); };
    return camera;
  };
  auto late = make(5, 'c');
  const auto first = make(-3, 'a');
  const auto second = make(-3, 'b');
  Camera::RunAll();
  EXPECT_EQ(log, "abcABC");

  log.clear();
  second->target.reset();
  first->on_render = [&] {
    late.reset();
    FillColumn(0, 0, RED);
    FillColumn(1, 0, RED);
  };
  Camera::RunAll();
  EXPECT_EQ(log, "abc");

  first->on_render = [] { FillColumn(1, 900, GREEN); };
  Camera::RunAll();
  EXPECT_EQ(Pixel(1, 0), ARGB_BLACK);
  const gpu::TargetScope scope(first->target.get());
  EXPECT_EQ(Pixel(0, 0), RED);
  EXPECT_EQ(Pixel(1, 0), GREEN);
}

// Frames that differ a little from the last are rasterised only where they differ, and come to the pixels of drawing
// them whole: on the screen, which alternates with the kept frame, on a layer that is cleared only within its bounds
// and painted over, and where the screen shows the part of the layer that changed.
TEST_F(GpuTest, AFrameIsRasterisedOnlyWhereItDiffersToThePixelsOfDrawingItWhole) {
  constexpr uint32_t SKY = 0xFF68ECFF;
  const auto paint = [](int step, const RenderTexture& layer) {
    {
      const gpu::TargetScope scope(&layer);
      const gpu::BoundsScope bounds(PixelRect{0, 8, 40, 30});
      gpu::Clear({.depth = true, .stencil = true});
      Fill({0, 8, 40, 30}, SKY, {.depth = DepthMode::TestAndWrite});
      Fill({static_cast<float>(2 + step), 12, 3, 3}, 0x80FF0000);
      Fill({30, 30, 4, 4}, GREEN);
    }
    gpu::DrawRect({.texture = &layer}, {10, 10, 128, 128});
    Fill({static_cast<float>(150 + step * 5), 40, 8, 8}, 0xC00000FF);
    Fill({148, 20, 30, 30}, 0x6000FF00);
    if (step >= 3) Fill({200, 200, 6, 6}, RED);
    gpu::KeepFrame();
    gpu::Flush();
  };
  std::vector<Bitmap> whole;
  for (int step = 0; step < 6; ++step) {
    // A screen and a layer of their own have nothing to compare with.
    gpu::ResizeScreen(257, 336);
    gpu::ResizeScreen(256, 336);
    gpu::BeginFrame();
    paint(step, RenderTexture(64, 64));
    const gpu::Stats stats = gpu::GetStats();
    EXPECT_EQ(stats.screen_pixels_redrawn, stats.screen_pixels_drawn);
    EXPECT_EQ(stats.texture_pixels_redrawn, stats.texture_pixels_drawn);
    EXPECT_EQ(stats.draws_rasterised, stats.draw_calls);
    whole.push_back(gpu::ReadScreen());
  }
  const RenderTexture layer(64, 64);
  for (int step = 0; step < 6; ++step) {
    gpu::BeginFrame();
    paint(step, layer);
    EXPECT_EQ(gpu::ReadScreen(), whole[step]) << step;
    const gpu::Stats stats = gpu::GetStats();
    if (step < 2) continue;
    // The sprites that moved, on the screen and on the layer, and the layer's part that shows the one that moved
    // there, at four times its size.
    EXPECT_LT(stats.screen_pixels_redrawn, stats.screen_pixels_drawn / 4) << step;
    EXPECT_LT(stats.texture_pixels_redrawn, stats.texture_pixels_drawn / 20) << step;
    EXPECT_LT(stats.pixels_recleared, stats.pixels_cleared / 20) << step;
  }
  // The same frame again is the same pixels, and nothing is rasterised.
  for (int frame = 0; frame < 2; ++frame) {
    gpu::BeginFrame();
    paint(5, layer);
  }
  EXPECT_EQ(gpu::ReadScreen(), whole[5]);
  EXPECT_EQ(gpu::GetStats().screen_pixels_redrawn + gpu::GetStats().texture_pixels_redrawn, 0);
  EXPECT_EQ(gpu::GetStats().draws_rasterised, 0);
}

// A layer of overlapping sprites, each a step nearer in depth than the one before it, as the batcher gives them: a
// sprite more or fewer before them all moves every later one in depth, and two that swap their order swap which of
// them is on top. Each frame comes to the pixels of drawing it whole, and where the sprites only moved in depth, they
// are not rasterised again.
TEST_F(GpuTest, SpritesThatOnlyMovedInDepthKeepTheirPixelsAndAreNotDrawnAgain) {
  const auto paint = [](int step, const RenderTexture& layer) {
    const gpu::TargetScope scope(&layer);
    gpu::Clear({.color = Color::FromArgb(ARGB_BLACK), .depth = true, .stencil = true});
    float depth = 1498976;
    const auto sprite = [&](float x, float y, uint32_t argb) {
      const auto corner = [&](float dx, float dy) {
        return Vertex{{x + dx, y + dy, depth}, 0, 0, Color::FromArgb(argb)};
      };
      gpu::DrawQuad({.pipeline = {.depth = DepthMode::TestAndWrite}},
                    {corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)});
      depth -= 0.125F;
    };
    if (step % 2 == 1) sprite(50, 50, BLUE);
    for (int i = 0; i < 8; ++i) {
      const int at = step == 4 && (i == 2 || i == 3) ? 5 - i : i;
      sprite(static_cast<float>(at * 6), static_cast<float>(at % 2 * 4), at % 2 == 0 ? RED : GREEN);
    }
    gpu::Flush();
    return gpu::ReadPixels({0, 0, 64, 64});
  };
  std::vector<Bitmap> whole;
  for (int step = 0; step < 6; ++step) whole.push_back(paint(step, RenderTexture(64, 64)));
  const RenderTexture layer(64, 64);
  for (int step = 0; step < 6; ++step) {
    gpu::BeginFrame();
    EXPECT_EQ(paint(step, layer), whole[step]) << step;
    const gpu::Stats stats = gpu::GetStats();
    // Within the sprite that came or went, or the one of the two that swapped: the sprites there, at most three of the
    // eight or nine of a whole frame.
    if (step > 0) {
      EXPECT_LE(stats.texture_pixels_redrawn, 3 * 10 * 10) << step;
    }
  }
  EXPECT_NE(whole[4], whole[2]);
}

// What a frame draws over its kept frame, such as a message, is drawn over a copy; the frames after it are drawn
// where they differ from what that copy came to.
TEST_F(GpuTest, WhatIsDrawnOverTheKeptFrameIsComparedWithToo) {
  const auto paint = [](int step, bool message) {
    gpu::BeginFrame();
    Fill({static_cast<float>(10 + step * 4), 10, 10, 10}, RED);
    gpu::KeepFrame();
    if (message) Fill({100, 100, 50, 20}, 0x80FFFFFF);
    gpu::Flush();
    return gpu::ReadScreen();
  };
  std::vector<Bitmap> whole;
  for (int step = 0; step < 6; ++step) {
    gpu::ResizeScreen(257, 336);
    gpu::ResizeScreen(256, 336);
    whole.push_back(paint(step, step >= 2 && step < 4));
  }
  for (int step = 0; step < 6; ++step) EXPECT_EQ(paint(step, step >= 2 && step < 4), whole[step]) << step;
}

// A layer shown at a scale that changes, as the island is while the view zooms: it draws only the view's part of
// itself, at the zoom, and the screen scales that part to the view, at scales other than whole numbers. Each frame
// comes to the pixels of drawing it whole, also where the zoom is back to one that the screen compares with.
TEST_F(GpuTest, ALayerShownAtAChangingScaleComesToThePixelsOfDrawingItWhole) {
  constexpr int SIDE = 64;
  static constexpr std::array<int, 14> VIEW_WIDTHS{40, 40, 33, 33, 33, 27, 27, 40, 48, 48, 48, 33, 33, 40};
  const auto paint = [](size_t step, const RenderTexture& layer) {
    const int width = VIEW_WIDTHS[step];
    const float zoom = 40.0F / static_cast<float>(width);
    {
      const gpu::TargetScope scope(&layer);
      const gpu::BoundsScope bounds(PixelRect{0, 4, width, 40});
      gpu::Clear({.depth = true, .stencil = true});
      // The sea's colour moves a little with the time of day.
      Fill({0, 4, static_cast<float>(width), 40}, step < 10 ? 0xFF3993CDU : 0xFF3A94CCU,
           {.depth = DepthMode::TestAndWrite});
      for (int cell = 0; cell < 6; ++cell) {
        Fill({static_cast<float>(cell) * 7 * zoom, 10 + static_cast<float>(cell % 3) * 9 * zoom, 4 * zoom, 3 * zoom},
             0x80FFE0A0);
      }
      Fill({static_cast<float>(step % 5) * 3, 30, 2, 2}, RED);
    }
    const float shown = static_cast<float>(width) / SIDE;
    gpu::DrawRect({.texture = &layer}, {0, 40, 150, 150}, WHITE, {0, 20.0F / SIDE, shown, 40.0F / SIDE});
    Fill({160, static_cast<float>(20 + step), 6, 6}, 0xC00000FF);
    gpu::KeepFrame();
    gpu::Flush();
  };
  std::vector<Bitmap> whole;
  for (size_t step = 0; step < VIEW_WIDTHS.size(); ++step) {
    gpu::ResizeScreen(257, 336);
    gpu::ResizeScreen(256, 336);
    gpu::BeginFrame();
    paint(step, RenderTexture(SIDE, SIDE));
    whole.push_back(gpu::ReadScreen());
  }
  const RenderTexture layer(SIDE, SIDE);
  for (size_t step = 0; step < VIEW_WIDTHS.size(); ++step) {
    gpu::BeginFrame();
    paint(step, layer);
    EXPECT_EQ(gpu::ReadScreen(), whole[step]) << step;
    // Where the screen shows the layer as it did two frames before, only what moved is drawn again.
    if (step == 4) {
      EXPECT_LT(gpu::GetStats().screen_pixels_redrawn, gpu::GetStats().screen_pixels_drawn / 4);
    }
  }
}

// A large layer that changes in a part reaching from its corner, as the island's does where the view shows its corner:
// the screen draws again all of that part as it shows it, up to the part's far sides, and comes to the pixels of
// drawing it whole.
TEST_F(GpuTest, ALayerChangedFromItsCornerIsDrawnAgainOnTheScreenUpToTheFarSidesOfTheChange) {
  constexpr int SIDE = 512;
  const auto paint = [](int step, const RenderTexture& layer) {
    {
      const gpu::TargetScope scope(&layer);
      gpu::Clear({.depth = true, .stencil = true});
      Fill({0, 0, SIDE, SIDE}, 0xFF205080, {.depth = DepthMode::TestAndWrite});
      Fill({0, SIDE - 60, 200, 60}, step < 2 ? 0xFF3993CDU : 0xFF3A94CCU);
    }
    // That part at 1.25 times its size, its right side at 250 of the screen's 256.
    gpu::DrawRect({.texture = &layer}, {0, 40, 250, 75}, WHITE, {0, 0, 200.0F / SIDE, 60.0F / SIDE});
    Fill({100, static_cast<float>(150 + step * 4), 6, 6}, 0xC00000FF);
    gpu::KeepFrame();
    gpu::Flush();
  };
  std::vector<Bitmap> whole;
  for (int step = 0; step < 3; ++step) {
    gpu::ResizeScreen(257, 336);
    gpu::ResizeScreen(256, 336);
    gpu::BeginFrame();
    paint(step, RenderTexture(SIDE, SIDE));
    whole.push_back(gpu::ReadScreen());
  }
  const RenderTexture layer(SIDE, SIDE);
  for (int step = 0; step < 3; ++step) {
    gpu::BeginFrame();
    paint(step, layer);
    EXPECT_EQ(gpu::ReadScreen(), whole[step]) << step;
  }
  EXPECT_NE(whole[1], whole[2]);
}

// A layer that keeps its picture gets only depth and stencil, or draws that write only them, from the frames after
// it was painted: its pixels do not change, so the screen does not draw it again, until a frame gives it colour.
TEST_F(GpuTest, ALayerGivenOnlyDepthAndStencilIsNotDrawnAgainOnTheScreen) {
  const auto frame = [](int step, const RenderTexture& bar, bool paint, bool mark) {
    gpu::BeginFrame();
    {
      const gpu::TargetScope scope(&bar);
      gpu::Clear({.depth = true, .stencil = true});
      if (paint) {
        Fill({0, 0, 64, 8}, 0xFF205080);
        Fill({4, 2, 10, 4}, GREEN);
      }
      Fill({20, 0, 8, 8}, 0xFFFFFFFF, {.blend = Blend::Keep, .stencil = StencilMode::Set});
      if (mark) Fill({40, 2, 4, 4}, RED);
    }
    gpu::DrawRect({.texture = &bar}, {0, 0, 256, 32});
    Fill({static_cast<float>(100 + step * 6), 100, 8, 8}, 0xC00000FF);
    gpu::KeepFrame();
    gpu::Flush();
    return gpu::ReadScreen();
  };
  constexpr int STEPS = 7;
  constexpr int MARKED = 4;
  std::vector<Bitmap> whole;
  for (int step = 0; step < STEPS; ++step) {
    gpu::ResizeScreen(257, 336);
    gpu::ResizeScreen(256, 336);
    whole.push_back(frame(step, RenderTexture(64, 8), true, step >= MARKED));
  }
  const RenderTexture bar(64, 8);
  for (int step = 0; step < STEPS; ++step) {
    EXPECT_EQ(frame(step, bar, step == 0, step == MARKED), whole[step]) << step;
    const int64_t redrawn = gpu::GetStats().screen_pixels_redrawn;
    // The sprite where it was two frames before and where it is now; the bar only where a frame gave it red.
    if (step == MARKED - 1 || step == STEPS - 1) {
      EXPECT_LT(redrawn, 400) << step;
    }
    if (step == MARKED) {
      EXPECT_GT(redrawn, 400) << step;
    }
  }
}

}  // namespace
}  // namespace platform
