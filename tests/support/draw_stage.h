#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/draw/graphics.h"
#include "framework/render/image.h"
#include "framework/render/offscreen.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/gpu.h"
#include "platform/engine/text.h"

namespace vomel {

/// Pixels as text, a row to a string: '.' black, 'R' red, 'G' green, 'B' blue, 'Y' yellow, 'W' white, ' ' transparent,
/// and '?' for anything else.
using PixelArt = std::vector<std::string>;

/// The real renderer with no display and no application, painting one scene for each frame.
class DrawStage {
 public:
  using Scene = std::function<void(Graphics&)>;
  enum class Backend { Immediate, GLRender, Offscreen };
  static constexpr Backend BACKENDS[] = {Backend::Immediate, Backend::GLRender, Backend::Offscreen};

  DrawStage() {
    Graphics::DepthBits = Offscreen::DepthBits = 24;
    // A driver run before in this process may have turned the rasteriser off.
    platform::gpu::SetPixelsEnabled(true);
  }
  ~DrawStage() { Offscreen::DisposeAll(); }

  /// Runs one frame. An offscreen scene is drawn over black, clipped as on the screen, and shown at (0, 0).
  void Paint(const Scene& scene, Backend backend = Backend::Immediate) {
    if (backend == Backend::Offscreen) {
      return PaintOffscreen(scene, [](Graphics& g, Image& picture) {
        Graphics::SetImageExpand(0);
        g.DrawImage(picture, 0, 0);
        Graphics::SetImageExpand(0.2F);
      });
    }
    platform::gpu::BeginFrame();
    platform::BeginTextFrame();
    platform::Camera::RunAll();
    screen_.Init();
    screen_.ResetRender();
    const auto batched = backend == Backend::GLRender ? screen_.ScopedGLRender(true) : Graphics::Scope();
    scene(screen_);
  }

  /// Runs one frame that draws `scene` into an offscreen, and lets `show` put its picture on the screen.
  void PaintOffscreen(const Scene& scene, const std::function<void(Graphics&, Image&)>& show) {
    if (offscreen_ == nullptr) {
      // Opaque like the screen: subtracting also lowers the target's alpha.
      const auto layout = [] { return Offscreen::Layout{256, 256, Image::Format::RGB24}; };
      offscreen_ = Offscreen::CreateOffscreen({}, {}, layout, 0);
    }
    offscreen_->DynamicRender = [&scene](Graphics& g, Offscreen& target) {
      target.Clear(Graphics::BLACK);
      g.SetClipEnable(true);
      scene(g);
      return true;
    };
    Paint([&](Graphics& g) { show(g, *offscreen_->GetImage()); });
    offscreen_->DynamicRender = [](Graphics&, Offscreen&) { return false; };
  }

  /// The screen from (0, 0) on.
  static PixelArt Read(int width, int height) {
    const platform::Bitmap screen = platform::gpu::ReadScreen();
    PixelArt art(height, std::string(width, '?'));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (const auto& [letter, argb] : PALETTE) {
          if (screen.At(x, y) == argb) art[y][x] = letter;
        }
      }
    }
    return art;
  }

  static std::shared_ptr<Image> MakeImage(const PixelArt& art) {
    platform::Bitmap pixels(static_cast<int>(art[0].size()), static_cast<int>(art.size()));
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        for (const auto& [letter, argb] : PALETTE) {
          if (art[y][x] == letter) pixels.At(x, y) = argb;
        }
      }
    }
    return MakeImage(pixels);
  }

  static std::shared_ptr<Image> MakeImage(const platform::Bitmap& pixels) {
    auto image = Image::CreateImage(pixels.width(), pixels.height(), Image::Format::ARGB32);
    image->SetNativePixels(0, 0, pixels);
    image->Apply();
    return image;
  }

 private:
  static constexpr std::pair<char, uint32_t> PALETTE[] = {{'.', 0xFF000000}, {'R', 0xFFFF0000}, {'G', 0xFF00FF00},
                                                          {'B', 0xFF0000FF}, {'Y', 0xFFFFFF00}, {'W', 0xFFFFFFFF}};

  platform::Engine engine_{{.width = 256, .height = 336, .headless = true}};
  Graphics screen_;
  std::shared_ptr<Offscreen> offscreen_;
};

}  // namespace vomel
