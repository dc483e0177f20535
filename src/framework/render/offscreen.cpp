/*
 * Keeps a texture that callbacks draw into, with a camera driving the work: its late update
 * follows the layout callback and its render event runs the composite pass. Resize makes the
 * texture, its image and the dynamic context together, and puts a change off while a callback is
 * painting. Disposal likewise waits for painting to end before the contexts go. Static transforms
 * are kept by id, with a general matrix for ids not yet set. A one-off Render uses the same
 * machinery to draw into an existing image and copies the pixels back.
 */
#include "framework/render/offscreen.h"

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/host/ui_thread.h"
#include "framework/render/texture_settings.h"
#include "platform/engine/camera.h"
#include "platform/engine/gpu.h"

namespace vomel {
namespace {

using platform::Matrix4;

constexpr int MIN_SIDE = 32;
// Offscreen cameras count from here: order 5 gives -95.
constexpr int CAMERA_ORDER_BASE = -100;

// Weak entries let an offscreen die when its users drop it; CreateOffscreen sweeps out the expired
// ones.
std::vector<std::weak_ptr<Offscreen>> offscreenList;

int GetTextureSide(int wanted) { return std::max(MIN_SIDE, Image::GetPowerOf2Value(wanted)); }

/// Meshes count y upward, and a smaller z is nearer.
Matrix4 MakeTransform(int x, int y, int depth, float scaleX, float scaleY) {
  // With y = 10 and depth = 5 the translation is -10 and -5, so a greater depth means nearer.
  return Matrix4::TranslateScale({static_cast<float>(x), static_cast<float>(-y), static_cast<float>(-depth)},
                                 {scaleX, scaleY, 1});
}

/// Rasterises for as long as it lives, also in a run without pixels.
class RealPixels {
 public:
  RealPixels() { platform::gpu::SetPixelsEnabled(true); }
  ~RealPixels() { platform::gpu::SetPixelsEnabled(before_); }
  RealPixels(const RealPixels&) = delete;
  RealPixels& operator=(const RealPixels&) = delete;

 private:
  // Initialised before the constructor's body runs, so it holds the setting from before the
  // switch, and nested scopes restore properly.
  bool before_ = platform::gpu::ArePixelsEnabled();
};

}  // namespace

Offscreen::Offscreen(Key /*key*/, RenderMethod dynamicRender, std::shared_ptr<platform::Camera> camera)
    : DynamicRender(std::move(dynamicRender)), camera_(std::move(camera)), image_(std::make_shared<Image>()) {}

Offscreen::~Offscreen() = default;

std::shared_ptr<Offscreen> Offscreen::Create(RenderMethod dynamicRender, std::shared_ptr<platform::Camera> camera,
                                             const Layout& layout) {
  auto target = std::make_shared<Offscreen>(Key{}, std::move(dynamicRender), std::move(camera));
  // The target is held while a step runs, since a callback may drop it.
  const auto step = [weak = std::weak_ptr(target)](void (Offscreen::*run)()) {
    return [weak, run] {
      if (const auto self = weak.lock()) (*self.*run)();
    };
  };
  target->camera_->on_late_update = step(&Offscreen::FollowLayout);
  target->camera_->on_render = step(&Offscreen::RunCompositePass);
  // Forced, because the dynamic context does not exist until ReplaceTexture makes it.
  target->Resize(layout.width, layout.height, layout.format, layout.filterMode, true);
  return target;
}

std::shared_ptr<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                                      GetLayoutMethod layout, int order) {
  if (!layout) throw ArgumentException("an offscreen needs a layout callback");
  return OnUiThread([&] {
    // The layout is asked for its first size here, before the callback is moved into the target.
    auto target = Create(std::move(dynamicRender), platform::Camera::Create(CAMERA_ORDER_BASE + order), layout());
    target->StaticRedner = std::move(staticRender);
    target->GetLayout = std::move(layout);
    target->graStatics_ = std::make_unique<Graphics>(*target, false);
    std::erase_if(offscreenList, [](const auto& entry) { return entry.expired(); });
    offscreenList.push_back(target);
    return target;
  });
}

void Offscreen::Render(Image& image, RenderMethod render) {
  OnUiThread([&] {
    const IApplication* app = IApplication::GetCurrentApp();
    // Inside another rendering pass the call is logged and dropped, and the image keeps its
    // pixels.
    if (IsRendering() || (app != nullptr && app->IsRendering())) {
      Log::Info("Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
      return;
    }
    const platform::Texture2D* texture = image.GetTexture2D();
    if (texture == nullptr) throw InvalidOperationException(image.ToString() + " has no texture to render into");

    const RealPixels realPixels;
    const auto camera = std::make_shared<platform::Camera>();
    camera->background = platform::TRANSPARENT_BLACK;
    const platform::PixelRect area{0, 0, image.GetWidth(), image.GetHeight()};
    const auto target = Create(std::move(render), camera,
                               {area.width, area.height, static_cast<Image::Format>(texture->format()),
                                static_cast<Image::Filter>(texture->filter())});
    target->image_->SetAlphaType(image.GetAlphaType());
    // Held separately because disposing of the target, which the callback may bring about, resets
    // the camera's own pointer.
    const auto picture = camera->target;
    camera->Render();

    const platform::gpu::TargetScope reading(picture.get());
    // Texture sides are rounded, so only the image's area is read: a 20x20 image draws into a
    // 32x32 target and takes back 20x20.
    image.SetNativePixels(0, 0, platform::gpu::ReadPixels(area));
    image.Apply();
    target->Dispose();
  });
}

void Offscreen::DisposeAll() {
  OnUiThread([] {
    while (!offscreenList.empty()) {
      const auto target = offscreenList.back().lock();
      // The entry is removed before Dispose runs, and the end of the list is looked up afresh each
      // time, so the loop copes with the list changing meanwhile.
      offscreenList.pop_back();
      if (target) target->Dispose();
    }
  });
}

bool Offscreen::Resize(int width, int height, Image::Format format, Image::Filter filterMode, bool force) {
  return OnUiThread([&] {
    // Inside a callback the context and the texture are in use; the next frame's layout step catches up.
    if (!IsLive() || painting_ > 0) return false;
    width = GetTextureSide(width);
    height = GetTextureSide(height);
    const platform::TextureFormat colors = ToTextureFormat(Image::GetRenderTextureFormat(format));

    const platform::Texture* old = image_->GetImage();
    // Sizes are compared after rounding, so a layout that changes within the same rounded size
    // keeps its texture and its contents.
    const bool remake =
        force || old == nullptr || old->width() != width || old->height() != height || old->format() != colors;
    if (remake) ReplaceTexture(std::make_shared<platform::RenderTexture>(width, height, colors));
    // Filter and alpha class are set on each call that gets this far, even when the texture is
    // kept.
    image_->GetImage()->SetFilter(ToTextureFilter(filterMode));
    image_->SetAlphaType(Image::IsAlphaFormat(format) ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE);
    return remake;
  });
}

void Offscreen::ReplaceTexture(std::shared_ptr<platform::RenderTexture> texture) {
  // Disposing of the old image marks its materials as broken, which lets batchers that still hold
  // them drop them at their next BeginMesh.
  image_->Dispose();
  image_ = std::make_shared<Image>(texture);
  // The pointer is moved only after the image has taken its copy. The new context comes last, when
  // image and camera already have the new texture.
  camera_->target = std::move(texture);
  graDynamics_ = std::make_unique<Graphics>(*this, true);
  isEmpty_ = true;
  clear_ = true;
}

void Offscreen::FollowLayout() {
  // Targets made by Render have no layout callback and keep their first size.
  if (!IsLive() || !GetLayout) return;
  try {
    const Layout layout = GetLayout();
    Resize(layout.width, layout.height, layout.format, layout.filterMode, false);
    SetDrawnArea(layout.drawnArea);
  } catch (const std::exception& e) {
    // If the callback throws, the size and drawn area of the previous frame stay in force.
    ReportCaught(e, "Offscreen layout");
  }
}

void Offscreen::SetStaticsTransform(int x, int y, int depth, float scaleX, float scaleY) {
  SetStaticsTransform(MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const Matrix4& matrix) {
  // Overwrites the matrices of all ids so far and is remembered for ids added later.
  staticTransformGen_ = matrix;
  staticTransform_.Fill(matrix);
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY) {
  SetMultiStaticsTransform(id, MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const Matrix4& matrix) {
  // Gaps take the general matrix: with one entry, setting id 3 grows the list to four, and ids 1
  // and 2 get staticTransformGen_.
  if (id >= staticTransform_.Size()) staticTransform_.Resize(id + 1, staticTransformGen_);
  staticTransform_[id] = matrix;
}

void Offscreen::SetDynamicsTransform(int x, int y, int depth, float scaleX, float scaleY) {
  SetDynamicsTransform(MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::Clear(int color) {
  if (!IsLive()) return;
  isEmpty_ = true;
  platform::gpu::Clear({.color = platform::Color::FromArgb(color)});
}

void Offscreen::Clear(int r, int g, int b, int a) { Clear(Graphics::GetColorOfRGB(r, g, b, a)); }

void Offscreen::SetDrawnArea(std::optional<platform::PixelRect> area) {
  // Kept here as well as in the camera, because Flush bounds its own drawing by it.
  drawnArea_ = area;
  camera_->drawn_area = area;
}

void Offscreen::Flush() {
  if (!IsLive()) return;
  MeshManager& batcher = graDynamics_->GetMeshManager();
  batcher.EndMesh();
  const platform::gpu::BoundsScope bounds(drawnArea_);
  batcher.RenderMesh(dynamicTransform_);
  // What was just drawn is emptied out, so the next flush or the end of the pass does not draw it
  // twice. Builder references taken before the flush must not be used afterwards.
  batcher.BeginMesh();
}

void Offscreen::Dispose() {
  OnUiThread([this] {
    dispose_ = true;
    camera_->target.reset();
    // While a callback paints, the contexts it draws with must survive, so only the flag and the
    // camera's texture change now.
    if (painting_ == 0) Destroy();
  });
}

void Offscreen::Destroy() {
  // The check allows a second Dispose, when the image is already gone.
  if (image_) image_->Dispose();
  image_.reset();
  graDynamics_.reset();
  graStatics_.reset();
  // Letting go of the callbacks also frees whatever they captured.
  DynamicRender = nullptr;
  StaticRedner = nullptr;
  isEmpty_ = true;
}

}  // namespace vomel
