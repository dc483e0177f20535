// Offscreen's painting of its layers, and the composite pass that draws them.

#include <algorithm>
#include <atomic>

#include "framework/core/caught_errors.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/render/material.h"
#include "framework/render/offscreen.h"
#include "platform/engine/gpu.h"

namespace vomel {
namespace {

using platform::Matrix4;

// One flag serves all targets. It is atomic because threads other than the UI thread may ask for
// it.
std::atomic<bool> rendering = false;

/// Runs `body`, and then `close` whatever happened. Unlike a destructor, `close` may throw.
template <typename Body, typename Close>
void RunThenClose(Body body, Close close) {
  // Only the body stands inside the try, so a `close` that throws on the normal path is not run a
  // second time. If `close` throws after a failed body, its exception replaces the body's.
  try {
    body();
  } catch (...) {
    close();
    throw;
  }
  close();
}

// Without an application or a form manager there is no form to change, so the answer is false.
bool IsFormChanging() {
  IApplication* app = IApplication::GetCurrentApp();
  const FormManagerBase* forms = app != nullptr ? app->GetFormManager() : nullptr;
  return forms != nullptr && forms->IsFormChanging();
}

// Stops at the first batcher that answers true, which is enough for callers that then treat the
// static layers as a whole. Missing contexts and empty batcher places count as false.
template <typename Predicate>
bool AnyBatcher(const std::unique_ptr<Graphics>& g, Predicate predicate) {
  return g && std::ranges::any_of(g->GetMeshManagers(),
                                  [&](const auto& batcher) { return batcher && std::invoke(predicate, *batcher); });
}

// Tasks count y downward while the matrix counts it upward, so y is negated on the way in and out.
// With a matrix that moves by (5, -20), a task at (3, 10) goes in as (3, -10), comes out as (8,
// -30) and ends at (8, 30).
template <typename Tasks>
void MoveBy(const Matrix4& transform, Tasks& tasks) {
  for (auto& task : tasks) {
    const platform::Vector3 moved = transform.MultiplyPoint({task.X, -task.Y, 0});
    task.X = moved.x;
    task.Y = -moved.y;
  }
}

}  // namespace

/// Keeps the target's contexts while its callbacks run, and carries out a disposal that they asked for afterwards.
class Offscreen::Painting {
 public:
  // The shared pointer keeps the target alive even if a callback drops the last outside reference.
  explicit Painting(Offscreen& target) : target_(target.shared_from_this()) { ++target_->painting_; }
  ~Painting() {
    // Scopes nest, as when a composite pass calls RenderStatics and the count reaches 2. Only the
    // outermost one destroys, since the outer callers still use the contexts.
    if (--target_->painting_ == 0 && target_->dispose_) target_->Destroy();
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

 private:
  std::shared_ptr<Offscreen> target_;
};

bool Offscreen::IsRendering() { return rendering; }

void Offscreen::RenderStatics() {
  if (!graStatics_ || dispose_) return;
  const Painting painting(*this);
  Canvas& canvas = Canvas::GetInstance();
  if (StaticRedner && canvas.BeginPaint(graStatics_.get(), Canvas::ALL_MESHES) != nullptr) {
    RunThenClose([&] { StaticRedner(*graStatics_, *this); },
                 [&] {
                   canvas.EndPaint(*graStatics_, Canvas::ALL_MESHES);
                   isEmpty_ = false;
                 });
  }
  // Set even without a callback, or each pass would try again. When the callback throws this line
  // is not reached, so a pass that found the layers unbatched tries again next time.
  staticRenderd_ = true;
  // Overrides the false set on closing: the new batches are not in the texture yet, and the
  // dynamic callback can learn from IsEmpty that it must draw.
  isEmpty_ = true;
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  const Painting painting(*this);
  Canvas& canvas = Canvas::GetInstance();
  graStatics_->SetCurrentMeshManager(id);  // The canvas begins only batchers that exist.
  if (canvas.BeginPaint(graStatics_.get(), id) != nullptr) {
    RunThenClose([&] { method(*graStatics_, *this, id); }, [&] { canvas.EndPaint(*graStatics_, id); });
  }
  isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  const Painting painting(*this);
  Canvas& canvas = Canvas::GetInstance();
  if (canvas.BeginAlterStaticRender(graStatics_.get(), Canvas::ALL_MESHES) == nullptr) return;
  // An empty method is allowed here: the canvas then only begins and ends the alteration, which is
  // how RepairLayers uses it.
  RunThenClose([&] { return method && method(*graStatics_, *this); },
               [&] {
                 canvas.EndAlterStaticRender(*graStatics_, Canvas::ALL_MESHES);
                 isEmpty_ = false;
               });
}

void Offscreen::RunCompositePass() {
  if (!IsLive() || IsFormChanging()) return;
  const Painting painting(*this);
  rendering = true;
  try {
    // The flag must fall even when a callback throws, or IsRendering would stay true after the
    // pass.
    RunThenClose([this] { Compose(); }, [] { rendering = false; });
  } catch (const std::exception& e) {
    ReportCaught(e, "Offscreen composite pass");
  }
}

void Offscreen::Compose() {
  // Clears a new texture once; later passes draw over what is there.
  if (std::exchange(clear_, false)) Clear(0);
  // Repair comes before the dynamic paint, so that the callback already sees IsEmpty as true when
  // layers were lost.
  RepairLayers();
  if (!PaintDynamics()) {
    for (const auto& entry : lastRenderImages_) {
      if (const auto image = entry.lock()) image->MarkUsed();
    }
    // The standing tasks were moved when their picture was drawn. Going on to MoveBy would shift
    // them again.
    return;
  }
  // Slots hold views of the batchers' meshes, so they are taken only after the callback, which may
  // batch layers anew.
  CollectSlots();
  DrawSlots();
  MoveBy(dynamicTransform_, image_->textRenderTasks_);
  MoveBy(dynamicTransform_, image_->balloonRenderTasks_);
}

void Offscreen::RepairLayers() {
  if (graDynamics_->GetMeshManager().CheckBrokenMesh()) isEmpty_ = true;
  if (AnyBatcher(graStatics_, &MeshManager::CheckBrokenMesh)) {
    // One broken batcher makes all static layers be batched again, since the static callback draws
    // them together.
    staticRenderd_ = false;
    isEmpty_ = true;
  }
  if (!staticRenderd_) RenderStatics();
  if (AnyBatcher(graStatics_, &MeshManager::AlterStaticMesh)) RenderAlterStatics(nullptr);
}

bool Offscreen::PaintDynamics() {
  Canvas& canvas = Canvas::GetInstance();
  if (dispose_ || canvas.BeginPaint(graDynamics_.get(), Canvas::ALL_MESHES) == nullptr) return false;

  const auto swapTasks = [this] {
    std::swap(standingTexts_, image_->textRenderTasks_);
    std::swap(standingBalloons_, image_->balloonRenderTasks_);
  };
  standingTexts_.Clear();
  standingBalloons_.Clear();
  // The image now has empty lists to record into, while the old tasks wait in the standing ones.
  swapTasks();

  bool drew = true;
  // Without a callback the pass counts as drawn, so the static layers are still composed every
  // frame.
  RunThenClose([&] { drew = !DynamicRender || DynamicRender(*graDynamics_, *this); },
               [&] {
                 canvas.EndPaint(*graDynamics_, Canvas::ALL_MESHES);
                 isEmpty_ = false;
               });
  // The old picture stands, so its tasks return. Whatever the callback recorded is left in the
  // standing lists and cleared by the next paint.
  if (!drew) swapTasks();
  return drew;
}

void Offscreen::CollectSlots() {
  slots_.clear();
  slots_.push_back({graDynamics_->GetMeshManager().GetLayerMeshes(), dynamicTransform_});
  if (!graStatics_) return;

  // Static meshes hang from y = 0, so that they survive a change of the texture's height.
  const Matrix4 toTop = Matrix4::TranslateScale({0, static_cast<float>(GetHeight()), 0});
  const auto& batchers = graStatics_->GetMeshManagers();
  for (int id = 0; id < std::ssize(batchers); ++id) {
    if (!batchers[id]) continue;
    const Matrix4& transform = staticTransform_.HasIndex(id) ? staticTransform_[id] : staticTransformGen_;
    slots_.push_back({batchers[id]->GetLayerMeshes(), transform * toTop});
  }
}

// Merges the slots by always drawing the pending mesh with the lowest queue, which needs each
// slot's meshes to be in ascending queue order. With queues 2, 5 in the dynamic slot and 2, 3 in a
// static one, the order is dynamic 2, static 2, static 3, dynamic 5.
void Offscreen::DrawSlots() {
  lastRenderImages_.clear();
  const platform::gpu::BoundsScope bounds(drawnArea_);
  const MeshBuilder::Layer* last = nullptr;
  while (true) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.pending.empty(); });
    if (slots_.empty()) return;
    // Of equal queues the first slot wins: the dynamic layer, then the static ones by id.
    Slot& slot = *std::ranges::min_element(slots_, {}, [](const Slot& each) { return each.pending.front().Queue; });
    const MeshManager::LayerMesh& mesh = slot.pending.front();
    slot.pending = slot.pending.subspan(1);

    // Depth counts only within a layer: a later layer must cover an earlier one whatever their
    // depths.
    if (last != nullptr && last->layer != mesh.Layer->layer) platform::gpu::Clear({.depth = true});
    last = mesh.Layer;
    mesh.Render(&slot.matrix);
    if (Image* image = mesh.Material->GetImage()) {
      image->MarkUsed();
      lastRenderImages_.push_back(image->weak_from_this());
    }
  }
}

}  // namespace vomel
