/*
 * Sorts a context's primitives into one batch per material and turns them into a draw list.
 * BeginMesh empties the batches and resets the depth, drawing code fills builders from
 * GetMeshBuilder, EndMesh lists the layers that have indices, and RenderMesh draws that list. The
 * list and the lookup map hold plain pointers into the batches, which sortedMeshList_ owns, so
 * both must be kept in step whenever batches go.
 */
#include "framework/render/mesh_manager.h"

#include <algorithm>

#include "framework/core/array_util.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/form_base.h"
#include "framework/host/form_manager_base.h"
#include "framework/render/image.h"
#include "framework/render/material.h"
#include "platform/engine/gpu.h"

namespace vomel {
namespace {

static_assert(MeshManager::DEPTH_MAX == platform::FAR_DEPTH);

// Render queues have to stay below this for layers not to mix: queue 3000 in layer 1 sorts as
// 103000, after layer 0.
constexpr int QUEUES_PER_LAYER = 100000;
constexpr int EMPTY_FRAMES_LIMIT = 100;
constexpr int LOW_DEPTH_BITS = 16;

/// Under an overlay the scene behind may pause, and will want its builders again.
bool IsMainWindowOnTop() {
  IApplication* app = IApplication::GetCurrentApp();
  // A missing application, form manager or top form gives false, and then EndMesh neither counts
  // nor drops idle batches.
  const FormManagerBase* forms = app != nullptr ? app->GetFormManager() : nullptr;
  const auto top = forms != nullptr ? forms->GetTopForm() : nullptr;
  return top && top->CheckMainWindow();
}

void LogDrawCall(const Material& material) {
  const Image* image = material.GetImage();
  Log::AddLogMaterialDrawCall(material.GetRenderQueue(), material.GetShader().name,
                              image != nullptr ? &image->GetName() : nullptr, 1);
}

}  // namespace

// Holding the material also holds its image, so a batch cannot outlive what it draws.
struct MeshManager::Batch {
  Batch(MeshManager& owner, Material& key) : material(key.Hold()), builder(owner) {}

  std::shared_ptr<Material> material;
  MeshBuilder builder;
  int emptyFrames = 0;
};

void MeshManager::LayerMesh::Render(const platform::Matrix4* matrix) const {
  const platform::DrawState state = Material->SetPass();
  // An image that lost its texture after it was batched would come out as a white box.
  if (Material->GetImage() != nullptr && state.texture == nullptr) return;
  for (const MeshBuilder::Group& group : Layer->groups) {
    // Groups that an earlier, fuller frame needed remain in the layer, empty.
    if (group.indicies.empty()) continue;
    platform::gpu::Draw(state, group.verticies, group.indicies, matrix);
    if (Log::IsLoggingDrawCall) LogDrawCall(*Material);
  }
}

MeshManager::MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic)
    : graphics_(g), offscreen_(offscreen), dynamic_(dynamic) {}

MeshManager::~MeshManager() = default;

std::unique_ptr<MeshManager> MeshManager::CreateSibling() const {
  return std::make_unique<MeshManager>(graphics_, offscreen_, dynamic_);
}

bool MeshManager::HasFineDepth() const { return offscreen_ != nullptr && graphics_.GetDepthBits() > LOW_DEPTH_BITS; }

MeshBuilder& MeshManager::GetMeshBuilder(Material& material) {
  const auto found = meshList_.find(&material);
  if (found != meshList_.end()) return found->second->builder;

  // The lower bound lies before batches of equal queue: a new 20 among 10, 20, 20 goes in at index
  // 1.
  const auto place = std::ranges::lower_bound(sortedMeshList_, material.GetRenderQueue(), {},
                                              [](const auto& batch) { return batch->material->GetRenderQueue(); });
  // Inserting moves the owning pointers but not the batches, so addresses in meshList_ and builder
  // references already handed out stay valid.
  Batch& batch = **sortedMeshList_.insert(place, std::make_unique<Batch>(*this, material));
  meshList_[&material] = &batch;
  return batch.builder;
}

template <typename Predicate>
void MeshManager::DropBatches(Predicate drop) {
  std::erase_if(sortedMeshList_, [&](const std::unique_ptr<Batch>& batch) {
    // The map entry goes while the batch still holds the material whose address is its key.
    return drop(*batch) && meshList_.erase(batch->material.get()) != 0;
  });
}

void MeshManager::BeginMesh() {
  // The list is cleared first, since its entries point at materials and layers that the drop may
  // destroy.
  layerMeshes_.Clear();
  DropBatches([](const Batch& batch) { return batch.material->IsBroken(); });
  for (const auto& batch : sortedMeshList_) batch->builder.Reset();
  CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
  CurrentDepthLayer = 0;
}

void MeshManager::EndMesh() {
  AlterStaticMesh = false;
  if (IsMainWindowOnTop()) {
    for (const auto& batch : sortedMeshList_) {
      // The count goes by calls of EndMesh, so each Offscreen::Flush counts too; one triangle sets
      // it back to 0.
      batch->emptyFrames = batch->builder.GetTriangleCount() == 0 ? batch->emptyFrames + 1 : 0;
    }
    // Dropping comes before the list is rebuilt, so that no entry points into a batch that is
    // gone.
    DropBatches([](const Batch& batch) { return batch.emptyFrames >= EMPTY_FRAMES_LIMIT; });
  }
  UpdateLayerMeshes();
}

void MeshManager::EndAlterRender() {
  AlterStaticMesh = false;
  // The alter render may have filled layers that were empty, and so unlisted, when the last list
  // was made.
  UpdateLayerMeshes();
}

void MeshManager::UpdateLayerMeshes() {
  layerMeshes_.Clear();
  bool layered = false;
  for (const auto& batch : sortedMeshList_) {
    for (const MeshBuilder::Layer* layer : batch->builder.GetLayers()) {
      if (layer->GetIndexCount() == 0) continue;
      const int queue = batch->material->GetRenderQueue() + QUEUES_PER_LAYER * layer->layer;
      layerMeshes_.Add({batch->material.get(), layer, queue});
      layered |= layer->layer != layerMeshes_.FirstElement().Layer->layer;
    }
  }
  // With a single layer the entries already ascend, as the batches are sorted by queue, and the
  // sort can be skipped.
  if (!layered) return;
  ArrayUtil::QuickSort(layerMeshes_, [](const LayerMesh& a, const LayerMesh& b) { return a.Queue - b.Queue; });
}

void MeshManager::RenderMesh(const platform::Matrix4& matrix) const {
  const MeshBuilder::Layer* last = nullptr;
  for (const LayerMesh& mesh : layerMeshes_) {
    // Each layer starts its primitives from its own place in the shared depth run, so the depth
    // left by a lower layer could hide a higher one. Only depth is cleared; the colours drawn so
    // far stay.
    if (last != nullptr && last->layer != mesh.Layer->layer) platform::gpu::Clear({.depth = true});
    last = mesh.Layer;
    mesh.Render(offscreen_ != nullptr ? &matrix : nullptr);
  }
}

bool MeshManager::CheckBrokenMesh() const {
  return std::ranges::any_of(sortedMeshList_, [](const auto& batch) { return batch->material->IsBroken(); });
}

void MeshManager::Clear() {
  layerMeshes_.Clear();
  // The plain pointers are dropped before the batches that they refer to.
  meshList_.clear();
  sortedMeshList_.clear();
}

}  // namespace vomel
