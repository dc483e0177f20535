#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/core/vector.h"
#include "framework/render/mesh_builder.h"
#include "platform/engine/geometry.h"

namespace vomel {

class Graphics;
class Material;
class Offscreen;

/// The batcher of a drawing context: one builder for each material, drawn in ascending render queue. Among equal queues
/// the builder made last is drawn first. UI thread only.
class MeshManager {
 public:
  static constexpr int DEPTH_MAX = 1500000;

  /// An entry of the draw list.
  struct LayerMesh {
    /// Draws the layer into the current target.
    void Render(const platform::Matrix4* matrix) const;

    vomel::Material* Material = nullptr;
    const MeshBuilder::Layer* Layer = nullptr;
    /// The material's render queue, plus 100,000 for each depth layer.
    int Queue = 0;
  };

  /// `offscreen` is null for the screen and for image contexts. A batcher that is not dynamic is kept between frames.
  /// Nothing is asked of `g` or `offscreen` here, so they may still be under construction.
  MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic);
  MeshManager(const MeshManager&) = delete;
  MeshManager& operator=(const MeshManager&) = delete;
  ~MeshManager();

  /// An empty batcher with this one's settings.
  std::unique_ptr<MeshManager> CreateSibling() const;

  Graphics& GetGraphics() const { return graphics_; }
  bool IsDynamic() const { return dynamic_; }
  /// Whether primitives lie 0.1 apart instead of 102.4: on an offscreen with a deep depth buffer.
  bool HasFineDepth() const;

  /// The material's builder, made if missing. The reference holds until the next BeginMesh, EndMesh or Clear.
  MeshBuilder& GetMeshBuilder(Material& material);
  int GetBuilderCount() const { return static_cast<int>(sortedMeshList_.size()); }

  /// Begins a frame: empties the builders, and drops those whose image has been disposed.
  void BeginMesh();
  /// Ends a frame: makes the draw list. Under a main window it also drops builders that were empty 100 times in a row.
  void EndMesh();
  /// Ends an alter render, which adds to the last frame's primitives without a BeginMesh.
  void EndAlterRender();
  /// Draws the draw list into the current target. Only an offscreen's batcher applies `matrix`.
  void RenderMesh(const platform::Matrix4& matrix = {}) const;
  std::span<const LayerMesh> GetLayerMeshes() const { return layerMeshes_; }

  /// Whether the image of some builder has been disposed.
  bool CheckBrokenMesh() const;
  /// Forgets all builders.
  void Clear();

  /// The depth of the primitive being added.
  float CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
  /// The depth layer for new primitives; 0 when a frame begins. Higher layers are drawn later, on a cleared depth
  /// buffer.
  int CurrentDepthLayer = 0;
  /// Asks the offscreen for an alter render in its next pass.
  bool AlterStaticMesh = false;

 private:
  struct Batch;

  template <typename Predicate>
  void DropBatches(Predicate drop);
  void UpdateLayerMeshes();

  Graphics& graphics_;
  Offscreen* offscreen_;
  bool dynamic_;
  std::vector<std::unique_ptr<Batch>> sortedMeshList_;
  std::unordered_map<const Material*, Batch*> meshList_;
  Vector<LayerMesh> layerMeshes_;
};

}  // namespace vomel
