/*
 * Gathers vertices and indices for one material, split by depth layer and then into groups small
 * enough for 16-bit indices. ReadyAddition picks the layer and group, moves the manager's shared
 * depth nearer and notes the first vertex; vertices and indices then go into that group. Reset
 * empties the groups between frames but leaves the layers in place, so pointers to them stay good.
 */
#include "framework/render/mesh_builder.h"

#include "framework/render/mesh_manager.h"

namespace vomel {
namespace {

/// A group this full takes no further primitive, which leaves the last one room below 65,536 vertices.
constexpr size_t FULL_VERTICES = 60000;
// Quads reach this limit first: 9,167 of them make 55,002 indices but only 36,668 vertices.
constexpr size_t FULL_INDICES = 55000;

constexpr float FINE_DEPTH_SCALE = 1;
constexpr float COARSE_DEPTH_SCALE = 1024;
// Floats near 1,498,976 lie 0.125 apart, so a fine step of 0.1 moves the depth by 0.125 there. A
// step under 0.0625 would round away and leave neighbours at equal depth.
constexpr float DEPTH_STEP_SHARE = 0.1F;

/// Makes room for `add` more elements and `spare` beyond, with half the count again, so that a steady scene soon stops
/// allocating. A quad's six indices and six spare make the twelve of the first quad.
template <typename T>
void MakeRoom(std::vector<T>& elements, size_t add, size_t spare) {
  const size_t count = elements.size();
  // With 100 elements in a full vector, adding 4 with no spare reserves 154. Reserving just the
  // 104 could reallocate at each primitive.
  if (elements.capacity() < count + add) elements.reserve(add + count + count / 2 + spare);
}

}  // namespace

int MeshBuilder::Layer::GetIndexCount() const {
  size_t count = 0;
  for (const Group& group : groups) count += group.indicies.size();
  return static_cast<int>(count);
}

// The depth scale is fixed here for the builder's whole life. Map nodes do not move, so
// currentLayer_ and layerOrder_ may point into layers_.
MeshBuilder::MeshBuilder(MeshManager& meshMan)
    : meshMan_(meshMan),
      currentLayer_(&layers_[0]),
      depthScale_(meshMan.HasFineDepth() ? FINE_DEPTH_SCALE : COARSE_DEPTH_SCALE),
      depthStep_(depthScale_ * DEPTH_STEP_SHARE) {
  layerOrder_.push_back(currentLayer_);
}

void MeshBuilder::Reset() {
  for (auto& [number, layer] : layers_) {
    for (Group& group : layer.groups) {
      group.verticies.clear();
      group.indicies.clear();
    }
    layer.currentGroup = 0;
  }
  head_ = 0;
}

void MeshBuilder::ReadyAddition() {
  if (currentLayer_->layer != meshMan_.CurrentDepthLayer) {
    const auto [place, made] = layers_.try_emplace(meshMan_.CurrentDepthLayer);
    currentLayer_ = &place->second;
    if (made) {
      currentLayer_->layer = meshMan_.CurrentDepthLayer;
      layerOrder_.push_back(currentLayer_);
    }
  }
  Layer& layer = *currentLayer_;
  // Fullness is tested only between primitives, so one never straddles two groups. Groups left
  // from earlier frames are reused before a new one is added.
  if (layer.Current().verticies.size() >= FULL_VERTICES || layer.Current().indicies.size() >= FULL_INDICES) {
    if (++layer.currentGroup == layer.groups.size()) layer.groups.emplace_back();
  }
  // The depth belongs to the manager, so the order of calls also holds between builders of
  // different materials.
  meshMan_.CurrentDepth -= depthStep_;
  // This must follow the choice of group, because indices are relative to it.
  head_ = layer.Current().verticies.size();
}

void MeshBuilder::CheckAndExpand(size_t add) { MakeRoom(currentLayer_->Current().verticies, add, 0); }

void MeshBuilder::AddVertex(const platform::Vector3& position, const platform::Color& color, float u, float v) {
  CheckAndExpand(1);
  // The step is a tenth of the scale, so a z of 0.05 shifts a vertex by half a step in either
  // scale.
  const float depth = depthScale_ * position.z + meshMan_.CurrentDepth;
  currentLayer_->Current().verticies.push_back({{position.x, position.y, depth}, u, v, color});
}

void MeshBuilder::AddIndicies(std::span<const int> tris) {
  std::vector<uint16_t>& indicies = currentLayer_->Current().indicies;
  MakeRoom(indicies, tris.size(), 6);
  for (const int index : tris) indicies.push_back(static_cast<uint16_t>(head_ + index));
}

void MeshBuilder::AddQuadIndicies() {
  static constexpr std::array QUAD{0, 1, 2, 0, 2, 3};
  AddIndicies(QUAD);
}

void MeshBuilder::AddQuad(const std::array<platform::Vector3, 4>& corners, float tu, float tv, float tw, float th,
                          const platform::Color& color) {
  ReadyAddition();
  // Room for all four at once saves AddVertex from growing the vector in between.
  CheckAndExpand(4);
  AddVertex(corners[0], color, tu, tv + th);
  AddVertex(corners[1], color, tu + tw, tv + th);
  AddVertex(corners[2], color, tu + tw, tv);
  AddVertex(corners[3], color, tu, tv);
  AddQuadIndicies();
}

int MeshBuilder::GetTriangleCount() const {
  int indices = 0;
  for (const auto& [number, layer] : layers_) indices += layer.GetIndexCount();
  return indices / 3;
}

}  // namespace vomel
