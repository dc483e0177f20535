#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/render/image.h"
#include "framework/render/mesh_manager.h"
#include "platform/engine/geometry.h"

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform

namespace vomel {

/// Lets a screen draw a scene into a texture, and then draw that like any other image.
///
/// Once a frame, before the screen is drawn, a composite pass calls the dynamic callback and draws what it batched,
/// merged by render queue with the static layers, which stay batched between frames. The colour is never cleared, so
/// the picture stays when the callback draws nothing. A target runs until it is disposed or dropped.
///
/// CreateOffscreen, Render, Resize and the disposals may be called from any thread; the rest belongs to the UI thread.
class Offscreen : public std::enable_shared_from_this<Offscreen> {
  struct Key {};

 public:
  /// The size and texture settings wanted. The texture's sides are raised to powers of two, of at least 32.
  struct Layout {
    int width = 0;
    int height = 0;
    Image::Format format = Image::Format::Default;
    Image::Filter filterMode = Image::Filter::Default;
    /// The part of the texture that is drawn, for the frame to come (SetDrawnArea); null is the whole.
    std::optional<platform::PixelRect> drawnArea{};
  };

  /// Draws a layer. A dynamic callback answers false when the last picture still stands; other answers are not used.
  using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
  using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
  /// Asked once a frame.
  using GetLayoutMethod = std::function<Layout()>;

  /// Either render callback may be empty, but not `layout`. Targets are composed in ascending `order`.
  static std::shared_ptr<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                                    GetLayoutMethod layout, int order);
  /// Draws once into an image that is not a render target, even while pixels are switched off. `render` must answer
  /// true. Does nothing but log while the application is rendering.
  static void Render(Image& image, RenderMethod render);
  static void DisposeAll();

  /// Whether some target's composite pass is running.
  static bool IsRendering();
  static int GetDepthBits() { return DepthBits; }
  /// 24 or 16, as the canvas finds at start-up; 0 before.
  static inline int DepthBits = 0;

  Offscreen(Key, RenderMethod dynamicRender, std::shared_ptr<platform::Camera> camera);
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  ~Offscreen();

  /// The picture. A resize replaces it, so ask every frame. Null once disposed.
  const std::shared_ptr<Image>& GetImage() const { return image_; }
  int GetWidth() const { return image_ ? image_->GetWidth() : 0; }
  int GetHeight() const { return image_ ? image_->GetHeight() : 0; }
  /// Whether the content has been cleared or gone stale since the last dynamic paint.
  bool IsEmpty() const { return isEmpty_; }

  /// Answers whether a new texture was made: when forced, or when its size or colour format must change.
  bool Resize(int width, int height, Image::Format format, Image::Filter filterMode, bool force);

  /// Transforms apply from the next composite pass on. In the numbers, y grows downward and depth toward the viewer.
  void SetStaticsTransform(int x, int y, int depth, float scaleX, float scaleY);
  void SetStaticsTransform(const platform::Matrix4& matrix);
  void SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY);
  void SetMultiStaticsTransform(int id, const platform::Matrix4& matrix);
  void SetDynamicsTransform(int x, int y, int depth, float scaleX, float scaleY);
  void SetDynamicsTransform(const platform::Matrix4& matrix) { dynamicTransform_ = matrix; }
  const platform::Matrix4& GetDynamicsTransform() const { return dynamicTransform_; }

  /// Batches all static layers anew, through the static callback.
  void RenderStatics();
  /// Batches static layer `id` anew.
  void RenderMultiStatics(int id, const MultiRenderMethod& method);
  /// Adds to the static layers.
  void RenderAlterStatics(const RenderMethod& method);

  /// Clears the colour of the current target, which inside a callback is this one.
  void Clear(int color);
  void Clear(int r, int g, int b, int a);
  /// Draws what the dynamic context has batched so far.
  void Flush();
  /// Keeps the clears and the drawing of the composite passes from now on within this part of the texture, in its
  /// pixels from the top left: for a target of which only that part is shown. The rest keeps what it had. Null is the
  /// whole texture. A pass clears before it draws, so the area for a frame is set before it (a layout's `drawnArea`).
  void SetDrawnArea(std::optional<platform::PixelRect> area);

  /// From now on the target does nothing, and calls no callback.
  void Dispose();

  RenderMethod DynamicRender;
  RenderMethod StaticRedner;
  GetLayoutMethod GetLayout;

 private:
  /// What is left to draw of one batcher in a composite pass.
  struct Slot {
    std::span<const MeshManager::LayerMesh> pending;
    platform::Matrix4 matrix;
  };

  class Painting;

  static std::shared_ptr<Offscreen> Create(RenderMethod dynamicRender, std::shared_ptr<platform::Camera> camera,
                                           const Layout& layout);

  bool IsLive() const { return image_ && !dispose_; }
  void ReplaceTexture(std::shared_ptr<platform::RenderTexture> texture);
  void Destroy();

  void FollowLayout();
  void RunCompositePass();
  void Compose();
  void RepairLayers();
  bool PaintDynamics();
  void CollectSlots();
  void DrawSlots();

  std::shared_ptr<platform::Camera> camera_;
  std::shared_ptr<Image> image_;
  std::unique_ptr<Graphics> graDynamics_;
  std::unique_ptr<Graphics> graStatics_;

  bool isEmpty_ = true;
  /// The texture is new, and the next pass must clear it.
  bool clear_ = true;
  bool dispose_ = false;
  bool staticRenderd_ = false;
  /// Above 0 while a callback runs: the contexts must outlive it.
  int painting_ = 0;

  Vector<platform::Matrix4> staticTransform_;
  /// For the static layers without a transform of their own.
  platform::Matrix4 staticTransformGen_;
  platform::Matrix4 dynamicTransform_;
  std::optional<platform::PixelRect> drawnArea_;

  std::vector<Slot> slots_;
  /// The images of the standing picture, which must not expire while it stands.
  std::vector<std::weak_ptr<Image>> lastRenderImages_;
  /// The tasks of the standing picture, put aside while the dynamic callback records new ones.
  Vector<Image::TextRenderTask> standingTexts_;
  Vector<Image::BalloonRenderTask> standingBalloons_;
};

}  // namespace vomel
