#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/draw_state.h"
#include "platform/engine/gpu.h"
#include "platform/engine/texture.h"

/// The inside of the GPU layer. Use gpu.h.
namespace platform::gl {

/// One thing that a frame did to a target, as the device records it before it rasterises: a merged draw, or a clear.
/// Its geometry lies in the arrays of the list that holds it.
struct RecordedOp {
  enum class Kind : uint8_t { Draw, Clear };
  Kind kind = Kind::Draw;

  /// Draws: the state with its scissor cut to the bounds. Its texture is compared by id and content, never read.
  DrawState state{};
  uint64_t texture_id = 0;
  /// Changes whenever the texture's pixels may have changed.
  uint64_t texture_generation = 0;
  TextureFilter filter = TextureFilter::Point;
  uint32_t first_vertex = 0;
  uint32_t vertex_count = 0;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
  /// Draws: the op's OpArea on its target, once the recorder has found it. OpArea then gives it as it is, as each op
  /// is met several times: in the damage of its frame and of the next, and when it is rasterised.
  std::optional<PixelRect> reach{};

  /// Clears: what, and where, counted from the top left; never empty.
  gpu::ClearOptions clear{};
  PixelRect area{};
};

/// A frame's ops for one target, in order, with their geometry. Indices count from each op's first vertex.
struct OpList {
  std::span<const RecordedOp> ops;
  std::span<const Vertex> vertices;
  std::span<const uint32_t> indices;
};

/// A few upright rectangles that never overlap, so that what is drawn within each of them in turn is drawn once. One
/// that would overlap others is merged with them, and one more than the few with the one it grows least.
template <typename Rect>
class RectSet {
 public:
  static constexpr size_t MOST = 8;

  std::span<const Rect> rects() const { return std::span(rects_).first(count_); }
  bool empty() const { return count_ == 0; }
  void Add(Rect rect);

 private:
  std::array<Rect, MOST> rects_{};
  size_t count_ = 0;
};
/// Pixels of a target counted from its top left.
using Damage = RectSet<PixelRect>;
/// Texture coordinates from the bottom left.
using TexelArea = RectSet<FloatRect>;

/// The parts of a texture whose pixels may differ between two of its generations, each a texel wider all round and
/// reaching past any edge that it touches, since coordinates clamp; null when that is not known, as for any texture
/// but a render target whose draws the device keeps.
using ChangedTexels = std::function<std::optional<TexelArea>(uint64_t texture_id, uint64_t from, uint64_t to)>;

/// Room for the depths of the triangles that FindDamage matches, kept between frames.
struct DepthPairs {
  /// Triangles of a level primitive that the depth test sees, one after another in one op of the new list: their
  /// depth in the old list and in the new.
  struct Pair {
    float before = 0;
    float now = 0;
    const OpList* list = nullptr;
    const RecordedOp* op = nullptr;
    uint32_t first_triangle = 0;
    uint32_t triangles = 0;
  };
  std::vector<Pair> pairs;
  /// Depth-tested ops the same in both lists, to be taken into the pairs only when some depth moved.
  std::vector<std::pair<const OpList*, const RecordedOp*>> same_ops;
  /// Whether a triangle that the depth test sees slopes in depth.
  bool sloping = false;
  std::vector<size_t> ends;
  std::vector<size_t> links;
  std::vector<bool> kept;
};

/// The parts of a target outside which `now` leaves every pixel as `before` left it, when both begin from the same
/// clear: every pixel that lies outside them meets the same draws and clears, with the same geometry and textures, in
/// the same order, in both. Empty when the two lists are the same.
///
/// Given `depths`, a level triangle that the depth test sees may lie at another depth in `now`, as when a frame draws
/// a primitive more or fewer before it and every later one moves a step in depth: it counts as the same where the
/// matched triangles stand in the same order of depth in both lists, far enough apart that rounding in the depth
/// buffer cannot join or part them, and those that would break that order are damage. With a sloping triangle among
/// them, whose depths vary across it, the lists are compared exactly.
Damage FindDamage(const OpList& before, const OpList& now, int width, int height, const ChangedTexels& changed,
                  DepthPairs* depths = nullptr);

/// The part of a target, counted from its top left, that an op may write: its clear's area, or its draw's scissor met
/// with the box of its triangles.
PixelRect OpArea(const RecordedOp& op, std::span<const Vertex> vertices, std::span<const uint32_t> indices, int width,
                 int height);

/// Whether a draw sets the colour of every pixel of `area` (from the top left) whatever the target held there, just
/// after a clear of its depth and stencil: an untextured opaque upright rectangle over all of it, its first triangles,
/// that no test can reject and no blend can mix.
bool PaintsOver(const RecordedOp& op, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                const PixelRect& area, int height);

/// Whether two ops are the same, geometry included.
bool SameOp(const RecordedOp& a, const OpList& a_list, const RecordedOp& b, const OpList& b_list);

/// The part of `a` that lies in `b`; empty ones have no size.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
FloatRect Intersect(const FloatRect& a, const FloatRect& b);
/// The smallest rectangle that holds both; an empty one adds nothing.
PixelRect Unite(const PixelRect& a, const PixelRect& b);
FloatRect Unite(const FloatRect& a, const FloatRect& b);
inline bool IsEmpty(const PixelRect& area) { return area.width <= 0 || area.height <= 0; }
inline bool IsEmpty(const FloatRect& area) { return !(area.width > 0 && area.height > 0); }
inline int64_t AreaOf(const PixelRect& area) {
  return IsEmpty(area) ? 0 : static_cast<int64_t>(area.width) * area.height;
}
inline double AreaOf(const FloatRect& area) {
  return IsEmpty(area) ? 0 : static_cast<double>(area.width) * area.height;
}

template <typename Rect>
void RectSet<Rect>::Add(Rect rect) {
  if (IsEmpty(rect)) return;
  while (true) {
    // Whatever it overlaps becomes part of it, which may then overlap more.
    const auto overlapped = std::find_if(rects_.begin(), rects_.begin() + count_,
                                         [&](const Rect& other) { return !IsEmpty(Intersect(other, rect)); });
    if (overlapped != rects_.begin() + count_) {
      rect = Unite(rect, *overlapped);
      *overlapped = rects_[--count_];
      continue;
    }
    if (count_ < MOST) break;
    const auto growth = [&](const Rect& other) { return AreaOf(Unite(other, rect)) - AreaOf(other) - AreaOf(rect); };
    const auto nearest = std::min_element(rects_.begin(), rects_.end(),
                                          [&](const Rect& a, const Rect& b) { return growth(a) < growth(b); });
    rect = Unite(rect, *nearest);
    *nearest = rects_[--count_];
  }
  rects_[count_++] = rect;
}

}  // namespace platform::gl
