// The canvas's set-up, paint bracket and screen facts. See also canvas_input.cpp and canvas_services.cpp.

#include "framework/host/canvas.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "framework/android/admob_view.h"
#include "framework/android/vomel_plugin.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/depth_probe.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/keyboard.h"
#include "framework/host/pointer_input.h"
#include "framework/render/mesh_manager.h"

namespace vomel {
namespace {

constexpr float NO_ASPECT_RATIO = std::numeric_limits<float>::quiet_NaN();

/// Calls `step` on the batchers that `meshId` names. A context that draws at once has none in use.
void ForMeshes(const Graphics& g, int meshId, void (MeshManager::*step)()) {
  // This comes before the range check, so in this mode an invalid meshId is not reported.
  if (g.IsRenderGUIMode()) return;
  const auto& meshes = g.GetMeshManagers();
  const int count = static_cast<int>(meshes.size());
  if (meshId < Canvas::ALL_MESHES || meshId >= count) ThrowIndexOutOfRange(meshId, count);
  for (int id = 0; id < count; ++id) {
    // Empty slots are skipped, even when meshId names one.
    if (meshes[id] && (meshId == Canvas::ALL_MESHES || meshId == id)) (*meshes[id].*step)();
  }
}

}  // namespace

namespace {

// Guards making and dropping the canvas. `current` repeats the pointer held by `instance`, so that
// GetInstance can usually return without the lock.
std::mutex instanceLock;
std::unique_ptr<Canvas> instance;
std::atomic<Canvas*> current = nullptr;

}  // namespace

Canvas& Canvas::GetInstance() {
  if (Canvas* canvas = current) return *canvas;
  Canvas* made = nullptr;
  {
    const std::scoped_lock lock(instanceLock);
    // Another thread may have made the canvas while this one waited for the lock.
    if (Canvas* canvas = current) return *canvas;
    instance.reset(new Canvas());
    made = instance.get();
    // Published before Init runs, so a nested GetInstance call finds this canvas instead of making
    // a second one.
    current = made;
  }
  // Apart from the constructor, because the set-up comes back here.
  made->Init();
  return *made;
}

// References handed out by GetInstance dangle after this. The pointer is cleared first, so a
// concurrent GetInstance waits for the lock and then makes a new canvas.
void Canvas::Discard() {
  const std::scoped_lock lock(instanceLock);
  current = nullptr;
  instance.reset();
}

Canvas::Canvas()
    : aspectRatio_(NO_ASPECT_RATIO),
      keyboard_(std::make_unique<Keyboard>()),
      pointer_(std::make_unique<PointerInput>(*this)) {}

// Defined here because the header only declares the classes that the unique_ptr members own, and
// deleting them needs the full types.
Canvas::~Canvas() = default;

void Canvas::Init() {
  RegistBackSoftLabel("戻る");
  RegistBackSoftLabel("Back");
  if (IApplication* app = IApplication::GetCurrentApp()) {
    UpdateAdMobView();
    // The probe renders a picture of its own and must not run inside a paint, so it is handed over
    // instead of being called here.
    app->RunOnUpdate(ProbeDepthBits);
  }
}

Graphics* Canvas::BeginPaint(Graphics* g, int meshId) {
  if (!g) g = OpenScreenContext();
  if (!g) return nullptr;
  ForMeshes(*g, meshId, &MeshManager::BeginMesh);
  return PrepareContext(*g, meshId);
}

// Unlike BeginPaint, this does not call BeginMesh. Close it with EndAlterStaticRender, which ends
// the batchers with the matching step.
Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int meshId) {
  if (!g) g = OpenScreenContext();
  return g ? PrepareContext(*g, meshId) : nullptr;
}

// Does nothing when no paint of the screen is open.
void Canvas::EndPaint() {
  if (graphics_) EndPaint(*graphics_, ALL_MESHES);
}

void Canvas::EndPaint(Graphics& g, int meshId) {
  ForMeshes(g, meshId, &MeshManager::EndMesh);
  ClosePaint(g);
}

void Canvas::EndAlterStaticRender(Graphics& g, int meshId) {
  ForMeshes(g, meshId, &MeshManager::EndAlterRender);
  ClosePaint(g);
}

// A set graphics_ marks an open paint, and a second one is refused. The context object is made
// once and reused, but Init runs for each paint.
Graphics* Canvas::OpenScreenContext() {
  if (graphics_) return nullptr;
  if (!graphicsBuffer_) graphicsBuffer_ = std::make_unique<Graphics>();
  graphics_ = graphicsBuffer_.get();
  graphics_->Init();
  return graphics_;
}

Graphics* Canvas::PrepareContext(Graphics& g, int meshId) {
  g.ResetRender();
  g.SetFont(Font());
  // ALL_MESHES is -1 and no valid index, so no single batcher is selected for it.
  if (meshId != ALL_MESHES && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
  Graphics::SetCurrent(&g);
  return &g;
}

void Canvas::ClosePaint(Graphics& g) {
  g.EndGLRender(true);
  // Closing a paint on another target leaves an open screen paint open.
  if (&g == graphics_) graphics_ = nullptr;
}

int Canvas::GetWidth() const { return VomelPlugin::GetWidth(); }

int Canvas::GetHeight() const {
  // Read once, so that the check and the product use the same value even if another thread changes
  // the ratio.
  const float ratio = aspectRatio_;
  if (!std::isfinite(ratio)) return VomelPlugin::GetHeight();
  // With an aspect ratio of 16 by 9 the stored percentage is 56.25, so a width of 1080 gives
  // 607.5, cut to 607. The small addend protects whole results from float error.
  return static_cast<int>(static_cast<float>(GetWidth()) * ratio / 100 + 0.01F);
}

void Canvas::SetAspectRatio(int width, int height) {
  // A width of zero or less clears the ratio instead of dividing by it.
  aspectRatio_ = width > 0 ? static_cast<float>(height) * 100 / static_cast<float>(width) : NO_ASPECT_RATIO;
}

void Canvas::SetAspectRatio() { aspectRatio_ = NO_ASPECT_RATIO; }

bool Canvas::IsFullscreen() const { return VomelPlugin::IsFullscreen(); }

void Canvas::Fullscreen(bool enable) {
  IApplication* app = IApplication::GetCurrentApp();
  const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
  // Without an application or a form manager there is no capture to protect, so the request goes
  // through.
  if (!forms || !forms->IsCapturing()) VomelPlugin::Fullscreen(enable);
}

int Canvas::GetStatusBarPosition() const { return VomelPlugin::GetStatusBarPosition(); }

int Canvas::GetStatusBarHeight() const { return VomelPlugin::GetStatusBarHeight(); }

}  // namespace vomel
