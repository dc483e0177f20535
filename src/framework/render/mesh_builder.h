#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/engine/draw_state.h"

namespace vomel {

class MeshManager;

/// Collects the primitives of one material. Each lies one depth step nearer than the one before it in the same batcher,
/// so that the depth test restores the order of the calls. Positions are target pixels, y upward. UI thread only.
///
/// Add a primitive with AddQuad alone, or with ReadyAddition, its vertices and then its indices.
class MeshBuilder {
 public:
  /// As much geometry as 16-bit indices address.
  struct Group {
    std::vector<platform::Vertex> verticies;
    std::vector<uint16_t> indicies;
  };

  struct Layer {
    /// The depth at which every frame begins.
    static constexpr int DEPTH_MAX = 1498976;

    int GetIndexCount() const;
    Group& Current() { return groups[currentGroup]; }

    int layer = 0;
    std::vector<Group> groups = std::vector<Group>(1);
    size_t currentGroup = 0;
  };

  explicit MeshBuilder(MeshManager& meshMan);
  MeshBuilder(const MeshBuilder&) = delete;
  MeshBuilder& operator=(const MeshBuilder&) = delete;

  /// Empties the builder, but keeps its memory.
  void Reset();

  /// Opens a primitive.
  void ReadyAddition();
  /// Makes room in the current group for `add` more vertices.
  void CheckAndExpand(size_t add);
  void AddVertex(const platform::Vector3& position, const platform::Color& color, float u = 0, float v = 0);
  /// The indices count from the primitive's first vertex.
  void AddIndicies(std::span<const int> tris);
  void AddQuadIndicies();

  /// A whole textured quad, with its corners clockwise from the top left. (tu, tv) is the bottom left of the texture
  /// rectangle.
  void AddQuad(const std::array<platform::Vector3, 4>& corners, float tu, float tv, float tw, float th,
               const platform::Color& color = platform::WHITE);

  int GetTriangleCount() const;
  /// In the order they were made, which the draw list keeps for equal queues.
  std::span<const Layer* const> GetLayers() const { return layerOrder_; }

 private:
  MeshManager& meshMan_;
  std::map<int, Layer> layers_;
  std::vector<const Layer*> layerOrder_;
  Layer* currentLayer_;
  /// The first vertex of the open primitive.
  size_t head_ = 0;
  float depthScale_;
  float depthStep_;
};

}  // namespace vomel
