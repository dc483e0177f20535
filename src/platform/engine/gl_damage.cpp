#include "platform/engine/gl_damage.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace platform::gl {
namespace {

/// An op's triangles, as indices into its list's vertices.
struct Triangles {
  const OpList& list;
  const RecordedOp& op;

  size_t size() const { return op.index_count / 3; }
  const Vertex& Corner(size_t triangle, size_t corner) const {
    return list.vertices[op.first_vertex + list.indices[op.first_index + triangle * 3 + corner]];
  }
};

bool SameBitsOf(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

/// Whether two vertices are the same in all but their depth.
bool SameBesideDepth(const Vertex& a, const Vertex& b) {
  return SameBitsOf(a.position.x, b.position.x) && SameBitsOf(a.position.y, b.position.y) &&
         std::memcmp(&a.u, &b.u, sizeof(Vertex) - offsetof(Vertex, u)) == 0;
}

/// The depth that the vertex shader gives a position, from 0 (nearest) to 1 (the far depth that clears store), as
/// exact arithmetic would: gl_pipeline.cpp's mapping.
double WindowDepth(float z) {
  const double nearness = std::sqrt(std::max(static_cast<double>(FAR_DEPTH) - z, 0.0) / FAR_DEPTH);
  return (std::max(1.0 - 2.0 * nearness, -1.0) + 1.0) / 2.0;
}

/// The whole pixels, counted from the top left, that a box of positions from the bottom left may touch, with a pixel
/// to spare all round.
PixelRect PixelsAround(float left, float right, float bottom, float top, int height) {
  if (!(left <= right && bottom <= top)) return {};
  const auto clamp = [](double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); };
  const int x0 = clamp(std::floor(left)) - 1;
  const int x1 = clamp(std::ceil(right)) + 1;
  const int y0 = height - clamp(std::ceil(top)) - 1;
  const int y1 = height - clamp(std::floor(bottom)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect TriangleArea(const Triangles& triangles, size_t triangle, int height) {
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (size_t corner = 0; corner < 3; ++corner) {
    const Vector3& p = triangles.Corner(triangle, corner).position;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return PixelsAround(left, right, bottom, top, height);
}

/// Where a triangle, the same in both lists, shows texels of `changed` (texture coordinates).
PixelRect WhereTexelsShow(const Triangles& triangles, size_t triangle, const FloatRect& changed, int height) {
  const Vertex& a = triangles.Corner(triangle, 0);
  const Vertex& b = triangles.Corner(triangle, 1);
  const Vertex& c = triangles.Corner(triangle, 2);
  const PixelRect whole = TriangleArea(triangles, triangle, height);
  const float u_low = std::min({a.u, b.u, c.u});
  const float u_high = std::max({a.u, b.u, c.u});
  const float v_low = std::min({a.v, b.v, c.v});
  const float v_high = std::max({a.v, b.v, c.v});
  if (u_high < changed.x || u_low > changed.x + changed.width || v_high < changed.y ||
      v_low > changed.y + changed.height) {
    return {};
  }
  // Positions are an affine function of texture coordinates across a triangle: solve for it, and map the changed
  // rectangle's corners through it.
  const double du1 = b.u - a.u, dv1 = b.v - a.v, du2 = c.u - a.u, dv2 = c.v - a.v;
  const double det = du1 * dv2 - du2 * dv1;
  if (std::abs(det) < 1e-12) return whole;
  const auto solve = [&](double p0, double p1, double p2) {
    const double dp1 = p1 - p0, dp2 = p2 - p0;
    const double per_u = (dp1 * dv2 - dp2 * dv1) / det;
    const double per_v = (du1 * dp2 - du2 * dp1) / det;
    return std::array<double, 3>{per_u, per_v, p0 - per_u * a.u - per_v * a.v};
  };
  const auto x = solve(a.position.x, b.position.x, c.position.x);
  const auto y = solve(a.position.y, b.position.y, c.position.y);
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (const double u : {static_cast<double>(changed.x), static_cast<double>(changed.x + changed.width)}) {
    for (const double v : {static_cast<double>(changed.y), static_cast<double>(changed.y + changed.height)}) {
      const double px = x[0] * u + x[1] * v + x[2];
      const double py = y[0] * u + y[1] * v + y[2];
      left = std::min(left, px);
      right = std::max(right, px);
      bottom = std::min(bottom, py);
      top = std::max(top, py);
    }
  }
  const auto limit = [](double value) { return static_cast<float>(std::clamp(value, -1e6, 1e6)); };
  return Intersect(whole, PixelsAround(limit(left), limit(right), limit(bottom), limit(top), height));
}

bool SameSettings(const RecordedOp& a, const RecordedOp& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == RecordedOp::Kind::Clear) {
    return a.area == b.area && a.clear.color == b.clear.color && a.clear.depth == b.clear.depth &&
           a.clear.stencil == b.clear.stencil;
  }
  return a.state.pipeline == b.state.pipeline && a.state.tint == b.state.tint && a.state.scissor == b.state.scissor &&
         a.texture_id == b.texture_id && a.filter == b.filter;
}

/// The depth of a triangle whose corners lie at one depth, as the vertex shader clamps it.
std::optional<float> LevelDepth(const Triangles& list, size_t triangle) {
  const float z = list.Corner(triangle, 0).position.z;
  if (!SameBitsOf(z, list.Corner(triangle, 1).position.z) || !SameBitsOf(z, list.Corner(triangle, 2).position.z) ||
      std::isnan(z)) {
    return std::nullopt;
  }
  return std::min(z, FAR_DEPTH);
}

/// Notes the depths of a level triangle, matched, of the new list; the triangles of one primitive, which follow each
/// other at one depth, as one.
void Note(DepthPairs& depths, float before, float now, const Triangles& triangles, size_t triangle) {
  auto& pairs = depths.pairs;
  const auto at = static_cast<uint32_t>(triangle);
  if (!pairs.empty()) {
    DepthPairs::Pair& last = pairs.back();
    if (!last.moved && last.op == &triangles.op && last.first_triangle + last.triangles == at &&
        SameBitsOf(last.before, before) && SameBitsOf(last.now, now)) {
      ++last.triangles;
      return;
    }
  }
  pairs.push_back({before, now, &triangles.list, &triangles.op, at, 1});
}

/// Where the noted triangles lie on the target.
PixelRect NotedArea(const DepthPairs::Pair& pair, int width, int height) {
  const Triangles triangles{*pair.list, *pair.op};
  PixelRect area{};
  for (uint32_t i = 0; i < pair.triangles; ++i)
    area = Unite(area, TriangleArea(triangles, pair.first_triangle + i, height));
  const PixelRect whole{0, 0, width, height};
  return Intersect(area, pair.op->state.scissor ? Intersect(*pair.op->state.scissor, whole) : whole);
}

/// Two triangles of a draw, one after the other, that make an upright rectangle and show an upright rectangle of
/// texels one texel to a pixel: the pixel of column `i` shows the texel of column `sign_x * i + shift_x`, and so with
/// rows, each pixel's centre far enough from the edges of its texel that rounding cannot move it to a neighbour.
/// Pixels count from the bottom left, as positions do; texels from the top left, as pictures do.
struct TexelMap {
  const OpList* list = nullptr;
  const RecordedOp* op = nullptr;
  uint32_t triangle = 0;
  /// As DepthPairs::Loose.
  uint32_t barrier = 0;
  int sign_x = 1, shift_x = 0, sign_y = 1, shift_y = 0;
  /// Columns and rows of the pixels that the rectangle covers.
  int left = 0, right = 0, bottom = 0, top = 0;
  PixelRect texels{};
  float depth = 0;
  Color color{};
  /// Of loose triangles: the first of the two among them, and whether a pair was found for it.
  size_t loose = 0;
  bool paired = false;
};

/// Far enough, in texels, from a texel's edge that the rasteriser's rounding cannot cross it.
constexpr double SAFE_FROM_EDGE = 1e-3;

/// Along one axis, the pixels whose centres lie between `low` and `high`, over which texel coordinates go from `from`
/// to `to`: false unless each shows the texel one on from its neighbour's. `first` and `end` are those pixels, and
/// `lowest` and `highest` the texels.
bool MapAxis(double low, double high, double from, double to, int& first, int& end, int& sign, int& shift, int& lowest,
             int& highest) {
  if (!(high - low >= 1 && high - low < 1e5)) return false;
  first = static_cast<int>(std::ceil(low - 0.5));
  end = static_cast<int>(std::ceil(high - 0.5));
  if (first >= end) return false;
  // A centre on an edge, or nearly, is drawn by the rasteriser's rule, which this does not follow.
  for (const double centre : {first - 0.5, first + 0.5, end - 0.5, end + 0.5}) {
    if (std::abs(centre - low) < SAFE_FROM_EDGE || std::abs(centre - high) < SAFE_FROM_EDGE) return false;
  }
  sign = to > from ? 1 : -1;
  // The texel coordinate less the pixel's column (or plus it) is linear across them: where it has the same whole part
  // at both ends, it has it all along, and its fraction lies farthest from a texel's edges there.
  std::array<int, 2> texels{};
  for (const size_t end_pixel : {0U, 1U}) {
    const int i = end_pixel == 0 ? first : end - 1;
    const double at = from + (i + 0.5 - low) / (high - low) * (to - from);
    const double whole = std::floor(at);
    if (at - whole < SAFE_FROM_EDGE || whole + 1 - at < SAFE_FROM_EDGE) return false;
    texels[end_pixel] = static_cast<int>(whole);
  }
  shift = texels[0] - sign * first;
  if (texels[1] - sign * (end - 1) != shift) return false;
  lowest = std::min(texels[0], texels[1]);
  highest = std::max(texels[0], texels[1]);
  return true;
}

std::optional<TexelMap> MapTexels(const OpList& list, const RecordedOp& op, size_t triangle) {
  if (op.kind != RecordedOp::Kind::Draw || op.texture_id == 0 || op.filter != TextureFilter::Point ||
      op.texture_width <= 0 || op.texture_height <= 0 || triangle + 2 > op.index_count / 3) {
    return std::nullopt;
  }
  // Four corners, two of them shared.
  std::array<uint32_t, 6> corners{};
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = list.indices[op.first_index + triangle * 3 + i];
  std::ranges::sort(corners);
  if (std::unique(corners.begin(), corners.end()) - corners.begin() != 4) return std::nullopt;
  const auto vertex = [&](uint32_t index) -> const Vertex& { return list.vertices[op.first_vertex + index]; };
  const Vertex& first = vertex(corners[0]);
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (size_t i = 0; i < 4; ++i) {
    const Vertex& corner = vertex(corners[i]);
    if (!SameBitsOf(corner.position.z, first.position.z) || std::isnan(corner.position.z) ||
        std::memcmp(&corner.color, &first.color, sizeof(Color)) != 0) {
      return std::nullopt;
    }
    left = std::min(left, corner.position.x);
    right = std::max(right, corner.position.x);
    bottom = std::min(bottom, corner.position.y);
    top = std::max(top, corner.position.y);
  }
  // Each corner at a corner of the rectangle, u following x alone and v following y alone.
  std::array<std::array<bool, 2>, 2> seen{};
  float u_left = NAN, u_right = NAN, v_bottom = NAN, v_top = NAN;
  for (size_t i = 0; i < 4; ++i) {
    const Vertex& corner = vertex(corners[i]);
    const bool at_left = corner.position.x == left;
    const bool at_bottom = corner.position.y == bottom;
    if ((!at_left && corner.position.x != right) || (!at_bottom && corner.position.y != top)) return std::nullopt;
    seen[at_left][at_bottom] = true;
    float& u = at_left ? u_left : u_right;
    float& v = at_bottom ? v_bottom : v_top;
    if ((!std::isnan(u) && !SameBitsOf(u, corner.u)) || (!std::isnan(v) && !SameBitsOf(v, corner.v))) {
      return std::nullopt;
    }
    u = corner.u;
    v = corner.v;
  }
  if (!(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1])) return std::nullopt;
  TexelMap map{.list = &list,
               .op = &op,
               .triangle = static_cast<uint32_t>(triangle),
               .depth = std::min(first.position.z, FAR_DEPTH),
               .color = first.color};
  const double width = op.texture_width;
  const double height = op.texture_height;
  int texel_left = 0, texel_right = 0, texel_top = 0, texel_bottom = 0;
  if (!MapAxis(left, right, u_left * width, u_right * width, map.left, map.right, map.sign_x, map.shift_x, texel_left,
               texel_right) ||
      !MapAxis(bottom, top, (1 - static_cast<double>(v_bottom)) * height, (1 - static_cast<double>(v_top)) * height,
               map.bottom, map.top, map.sign_y, map.shift_y, texel_top, texel_bottom)) {
    return std::nullopt;
  }
  map.texels = {texel_left, texel_top, texel_right - texel_left + 1, texel_bottom - texel_top + 1};
  return map;
}

/// Pixels by columns and rows from the bottom left, on the target from its top left, with a pixel to spare all round.
PixelRect OnTarget(int left, int right, int bottom, int top, int height) {
  if (left >= right || bottom >= top) return {};
  return {left - 1, height - top - 1, right - left + 2, top - bottom + 2};
}

PixelRect OnTarget(const TexelMap& map, int height) {
  return OnTarget(map.left, map.right, map.bottom, map.top, height);
}

/// The pixels, along one axis, that show the texels from `texel` on for `size`.
std::pair<int, int> PixelsOf(int texel, int size, int sign, int shift) {
  if (sign > 0) return {texel - shift, texel + size - shift};
  return {shift - texel - size + 1, shift - texel + 1};
}

/// Whether `before` and `now` draw the same texels' fragments wherever both cover a pixel, the texels being those of
/// one texture or two frames that `link` joins; the link, if one is needed, is given back.
bool ShowSameTexels(const TexelMap& before, const TexelMap& now, const Storage::FrameLink** link) {
  const RecordedOp& x = *before.op;
  const RecordedOp& y = *now.op;
  if (!(x.state.pipeline == y.state.pipeline && x.state.tint == y.state.tint && x.state.scissor == y.state.scissor &&
        before.sign_x == now.sign_x && before.sign_y == now.sign_y &&
        std::memcmp(&before.color, &now.color, sizeof(Color)) == 0)) {
    return false;
  }
  *link = nullptr;
  if (x.texture_id == y.texture_id && x.texture_generation == y.texture_generation && before.shift_x == now.shift_x &&
      before.shift_y == now.shift_y) {
    return true;
  }
  if (y.frames == nullptr) return false;
  for (const Storage::FrameLink& candidate : *y.frames) {
    // The same texel of both frames at each pixel.
    if (candidate.from_id == x.texture_id && candidate.from_generation == x.texture_generation &&
        candidate.to_generation == y.texture_generation &&
        before.shift_x == now.shift_x - candidate.to_x + candidate.from.x &&
        before.shift_y == now.shift_y - candidate.to_y + candidate.from.y && candidate.from.Contains(before.texels) &&
        PixelRect{candidate.to_x, candidate.to_y, candidate.from.width, candidate.from.height}.Contains(now.texels)) {
      *link = &candidate;
      return true;
    }
  }
  return false;
}

/// What a rectangle that shows the same texels as before, or another frame of them, changes: the pixels that only one
/// of the two covers, and those where the frames differ.
void AddChange(const TexelMap& before, const TexelMap& now, const Storage::FrameLink* link, const PixelRect& limit,
               int height, const std::function<void(const PixelRect&)>& add) {
  const PixelRect mine = OnTarget(now, height);
  const PixelRect theirs = OnTarget(before, height);
  const PixelRect area = Intersect(limit, Unite(mine, theirs));
  const PixelRect common = Intersect(mine, theirs);
  if (IsEmpty(common)) {
    add(Intersect(area, mine));
    add(Intersect(area, theirs));
  } else if (mine != theirs) {
    // The strips of each beside what both cover.
    for (const PixelRect& side : {mine, theirs}) {
      const int common_bottom = common.y + common.height;
      const int common_right = common.x + common.width;
      add(Intersect(area, {side.x, side.y, side.width, common.y - side.y}));
      add(Intersect(area, {side.x, common_bottom, side.width, side.y + side.height - common_bottom}));
      add(Intersect(area, {side.x, common.y, common.x - side.x, common.height}));
      add(Intersect(area, {common_right, common.y, side.x + side.width - common_right, common.height}));
    }
  }
  if (link == nullptr) return;
  for (const PixelRect& differ : link->differ) {
    const auto [left, right] = PixelsOf(link->to_x + differ.x, differ.width, now.sign_x, now.shift_x);
    const auto [low, high] = PixelsOf(link->to_y + differ.y, differ.height, now.sign_y, now.shift_y);
    add(Intersect(area, OnTarget(left, right, low, high, height)));
  }
}

/// How triangles of the two lists are matched: exactly, or, given somewhere to note their depths, with each triangle
/// that the depth test sees free to lie at another depth of its own, to be checked once all are matched.
class Matching {
 public:
  explicit Matching(DepthPairs* depths) : depths_(depths) {}

  /// Whether a triangle of the old list and one of the new draw the same, noting their depths when `note`.
  bool Same(const Triangles& old_list, size_t old_triangle, const Triangles& new_list, size_t new_triangle,
            bool note) const {
    if (depths_ == nullptr || old_list.op.state.pipeline.depth == DepthMode::Off) {
      for (size_t corner = 0; corner < 3; ++corner) {
        const Vertex& a = old_list.Corner(old_triangle, corner);
        const Vertex& b = new_list.Corner(new_triangle, corner);
        // With no depth test or write, a depth changes no pixel: every one but a NaN lies within the clip volume.
        const bool loose = depths_ != nullptr && !std::isnan(a.position.z) && !std::isnan(b.position.z);
        if (loose ? !SameBesideDepth(a, b) : std::memcmp(&a, &b, sizeof(Vertex)) != 0) return false;
      }
      return true;
    }
    for (size_t corner = 0; corner < 3; ++corner) {
      if (!SameBesideDepth(old_list.Corner(old_triangle, corner), new_list.Corner(new_triangle, corner))) return false;
    }
    const std::optional<float> old_z = LevelDepth(old_list, old_triangle);
    const std::optional<float> new_z = LevelDepth(new_list, new_triangle);
    if (!old_z || !new_z) {
      // A sloping triangle meets others at depths between its corners': it must lie where it lay.
      for (size_t corner = 0; corner < 3; ++corner) {
        if (!SameBitsOf(old_list.Corner(old_triangle, corner).position.z,
                        new_list.Corner(new_triangle, corner).position.z)) {
          return false;
        }
      }
      if (note) depths_->sloping = true;
      return true;
    }
    if (note) Note(*depths_, *old_z, *new_z, new_list, new_triangle);
    return true;
  }

  /// Whether the depths of a rectangle that shows other texels in its place than before, as `before` and `now` say, let
  /// it count as drawn in the same place: noting them where they may move.
  bool SameDepths(const TexelMap& before, const TexelMap& now) const {
    if (before.op->state.pipeline.depth == DepthMode::Off) return true;
    if (depths_ == nullptr) return SameBitsOf(before.depth, now.depth);
    const Triangles triangles{*now.list, *now.op};
    for (uint32_t i = 0; i < 2; ++i) Note(*depths_, before.depth, now.depth, triangles, now.triangle + i);
    return true;
  }

  /// Keeps a triangle that found no like in its place aside, for pairing later, where its draw's order does not
  /// matter; false where it is damage at once.
  bool Loosen(const Triangles& triangles, size_t triangle, bool now) const {
    if (depths_ == nullptr || !triangles.op.order_free) return false;
    (now ? depths_->loose_now : depths_->loose_before)
        .push_back({&triangles.list, &triangles.op, static_cast<uint32_t>(triangle), depths_->barrier});
    return true;
  }
  bool LoosenOp(const OpList& list, const RecordedOp& op, bool now) const {
    if (depths_ == nullptr || !op.order_free || op.kind != RecordedOp::Kind::Draw) return false;
    const Triangles triangles{list, op};
    for (size_t i = 0; i < triangles.size(); ++i) Loosen(triangles, i, now);
    return true;
  }
  /// Notes two draws met in both lists: one whose order matters parts the triangles before it from those after it.
  void Met(const RecordedOp& a, const RecordedOp& b) const {
    if (depths_ != nullptr && !(a.order_free && b.order_free)) ++depths_->barrier;
  }

  bool SameOp(const RecordedOp& a, const OpList& a_list, const RecordedOp& b, const OpList& b_list) const {
    if (platform::gl::SameOp(a, a_list, b, b_list)) {
      if (depths_ != nullptr && a.kind == RecordedOp::Kind::Draw && a.state.pipeline.depth != DepthMode::Off) {
        depths_->same_ops.emplace_back(&b_list, &b);
      }
      return true;
    }
    if (depths_ == nullptr || !SameSettings(a, b) || a.kind == RecordedOp::Kind::Clear ||
        a.texture_generation != b.texture_generation || a.vertex_count != b.vertex_count ||
        a.index_count != b.index_count) {
      return false;
    }
    const Triangles a_triangles{a_list, a};
    const Triangles b_triangles{b_list, b};
    // Only the depths of ops found the same are noted: those of others are matched otherwise, or not at all.
    const size_t noted = depths_->pairs.size();
    const bool sloping = depths_->sloping;
    for (size_t i = 0; i < a_triangles.size(); ++i) {
      if (!Same(a_triangles, i, b_triangles, i, true)) {
        depths_->pairs.resize(noted);
        depths_->sloping = sloping;
        return false;
      }
    }
    return true;
  }

 private:
  DepthPairs* depths_;
};

/// What two ops with the same settings and texture differ in: their triangles that differ, and those that show texels
/// that changed between the two generations of the texture.
void AddDamageBetween(Damage& damage, const RecordedOp& old_op, const OpList& before, const RecordedOp& new_op,
                      const OpList& now, const PixelRect& limit, int height, const ChangedTexels& changed,
                      const Matching& matching) {
  const Triangles old_triangles{before, old_op};
  const Triangles new_triangles{now, new_op};
  std::optional<TexelArea> texels;
  const bool retextured = old_op.texture_generation != new_op.texture_generation;
  if (retextured) {
    texels = changed ? changed(new_op.texture_id, old_op.texture_generation, new_op.texture_generation) : std::nullopt;
    if (!texels) return damage.Add(limit);
  }
  // Triangles are matched from the start and from the end; those left between differ.
  const size_t old_count = old_triangles.size();
  const size_t new_count = new_triangles.size();
  size_t head = 0;
  while (head < old_count && head < new_count && matching.Same(old_triangles, head, new_triangles, head, true)) {
    ++head;
  }
  size_t tail = 0;
  while (tail < old_count - head && tail < new_count - head &&
         matching.Same(old_triangles, old_count - 1 - tail, new_triangles, new_count - 1 - tail, true)) {
    ++tail;
  }
  // Once the damage holds all that the ops reach, nothing more can add to it.
  const auto holds_all = [&] {
    return std::ranges::any_of(damage.rects(), [&](const PixelRect& part) { return part.Contains(limit); });
  };
  bool all = holds_all();
  const auto add = [&](const PixelRect& area) {
    if (all) return;
    damage.Add(Intersect(area, limit));
    all = holds_all();
  };
  // A triangle passed over differs, unless it is found elsewhere.
  const auto pass = [&](const Triangles& triangles, size_t triangle, bool now) {
    if (!all && !matching.Loosen(triangles, triangle, now)) add(TriangleArea(triangles, triangle, height));
  };
  const auto same = [&](size_t new_triangle) {
    if (!retextured) return;
    for (const FloatRect& area : texels->rects()) add(WhereTexelsShow(new_triangles, new_triangle, area, height));
  };
  for (size_t i = 0; i < head; ++i) same(i);
  for (size_t i = new_count - tail; i < new_count; ++i) same(i);
  // Between them, a triangle that differs is passed over in either list, or in both, until the two meet again a few
  // triangles on: what is passed over differs, and what meets is the same, in the same order in both.
  constexpr size_t LOOK_AHEAD = 8;
  // Where everything differs, as when the view moves, searching at every triangle would cost more than the drawing
  // that it saves: between searches that fail, the two lists go on side by side.
  constexpr size_t SEARCH_EVERY = 16;
  size_t old_at = head;
  size_t new_at = head;
  const size_t old_end = old_count - tail;
  const size_t new_end = new_count - tail;
  size_t since_search = SEARCH_EVERY;
  // A rectangle that shows another frame of its picture in its place, or the same texels cropped otherwise, as a
  // sprite's halves are: damage where the two differ.
  const auto in_place = [&] {
    if (old_at + 2 > old_end || new_at + 2 > new_end || retextured) return false;
    const std::optional<TexelMap> old_map = MapTexels(before, old_op, old_at);
    if (!old_map) return false;
    const std::optional<TexelMap> new_map = MapTexels(now, new_op, new_at);
    const Storage::FrameLink* link = nullptr;
    if (!new_map || !ShowSameTexels(*old_map, *new_map, &link) || !matching.SameDepths(*old_map, *new_map)) {
      return false;
    }
    AddChange(*old_map, *new_map, link, limit, height, add);
    return true;
  };
  while (!all && old_at < old_end && new_at < new_end) {
    if (matching.Same(old_triangles, old_at, new_triangles, new_at, true)) {
      same(new_at++);
      ++old_at;
      since_search = SEARCH_EVERY;
      continue;
    }
    if (in_place()) {
      old_at += 2;
      new_at += 2;
      since_search = SEARCH_EVERY;
      continue;
    }
    size_t skip_old = 1, skip_new = 1;
    if (since_search++ >= SEARCH_EVERY) {
      since_search = 0;
      bool met = false;
      for (size_t reach = 1; reach <= LOOK_AHEAD && !met; ++reach) {
        for (size_t in_old = 0; in_old <= reach && !met; ++in_old) {
          const size_t in_new = reach - in_old;
          if (old_at + in_old < old_end && new_at + in_new < new_end &&
              matching.Same(old_triangles, old_at + in_old, new_triangles, new_at + in_new, false)) {
            skip_old = in_old;
            skip_new = in_new;
            met = true;
          }
        }
      }
    }
    // What is passed over differs; with no meeting found, one of each, and the search goes on past them.
    for (size_t i = 0; i < skip_old; ++i) pass(old_triangles, old_at++, false);
    for (size_t i = 0; i < skip_new; ++i) pass(new_triangles, new_at++, true);
  }
  for (; !all && old_at < old_end; ++old_at) pass(old_triangles, old_at, false);
  for (; !all && new_at < new_end; ++new_at) pass(new_triangles, new_at, true);
}

}  // namespace

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

FloatRect Intersect(const FloatRect& a, const FloatRect& b) {
  const float left = std::max(a.x, b.x);
  const float bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(right - left, 0.0F), std::max(top - bottom, 0.0F)};
}

FloatRect Unite(const FloatRect& a, const FloatRect& b) {
  if (IsEmpty(a)) return IsEmpty(b) ? FloatRect{} : b;
  if (IsEmpty(b)) return a;
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width);
  const float top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

PixelRect Unite(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a)) return IsEmpty(b) ? PixelRect{} : b;
  if (IsEmpty(b)) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

PixelRect OpArea(const RecordedOp& op, std::span<const Vertex> vertices, std::span<const uint32_t> indices, int width,
                 int height) {
  const PixelRect whole{0, 0, width, height};
  if (op.kind == RecordedOp::Kind::Clear) return Intersect(op.area, whole);
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (uint32_t i = 0; i < op.index_count; ++i) {
    const Vector3& p = vertices[op.first_vertex + indices[op.first_index + i]].position;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  const PixelRect limit = op.state.scissor ? Intersect(*op.state.scissor, whole) : whole;
  return Intersect(PixelsAround(left, right, bottom, top, height), limit);
}

bool PaintsOver(const RecordedOp& op, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                const PixelRect& area, int height) {
  const PipelineState& pipeline = op.state.pipeline;
  const bool blind = pipeline.blend == Blend::Replace || pipeline.blend == Blend::Alpha;
  if (op.kind != RecordedOp::Kind::Draw || op.texture_id != 0 || !blind || pipeline.alpha_test != AlphaTest::Off ||
      pipeline.stencil != StencilMode::Off || pipeline.shading == Shading::Tint || op.index_count < 6 ||
      (op.state.scissor && !op.state.scissor->Contains(area))) {
    return false;
  }
  static constexpr std::array<uint32_t, 6> QUAD{0, 1, 2, 0, 2, 3};
  if (!std::equal(QUAD.begin(), QUAD.end(), indices.begin() + op.first_index)) return false;
  const auto corners = vertices.subspan(op.first_vertex, 4);
  // A depth test passes anywhere the clear left the far depth, as nothing is farther.
  for (const Vertex& corner : corners) {
    if ((pipeline.blend == Blend::Alpha && corner.color.a != 1.0F) || !(corner.position.z <= FAR_DEPTH)) return false;
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3& from = corners[i].position;
    const Vector3& to = corners[(i + 1) % corners.size()].position;
    if ((from.x == to.x) == (from.y == to.y)) return false;
  }
  const float left = std::min(corners[0].position.x, corners[2].position.x);
  const float right = std::max(corners[0].position.x, corners[2].position.x);
  const float bottom = std::min(corners[0].position.y, corners[2].position.y);
  const float top = std::max(corners[0].position.y, corners[2].position.y);
  return left <= static_cast<float>(area.x) && right >= static_cast<float>(area.x + area.width) &&
         bottom <= static_cast<float>(height - area.y - area.height) && top >= static_cast<float>(height - area.y);
}

bool SameOp(const RecordedOp& a, const OpList& a_list, const RecordedOp& b, const OpList& b_list) {
  if (!SameSettings(a, b)) return false;
  if (a.kind == RecordedOp::Kind::Clear) return true;
  return a.texture_generation == b.texture_generation && a.vertex_count == b.vertex_count &&
         a.index_count == b.index_count &&
         std::memcmp(&a_list.vertices[a.first_vertex], &b_list.vertices[b.first_vertex],
                     a.vertex_count * sizeof(Vertex)) == 0 &&
         std::memcmp(&a_list.indices[a.first_index], &b_list.indices[b.first_index],
                     a.index_count * sizeof(uint32_t)) == 0;
}

namespace {

Damage CompareLists(const OpList& before, const OpList& now, int width, int height, const ChangedTexels& changed,
                    const Matching& matching) {
  const size_t old_count = before.ops.size();
  const size_t new_count = now.ops.size();
  size_t head = 0;
  while (head < old_count && head < new_count && matching.SameOp(before.ops[head], before, now.ops[head], now)) {
    matching.Met(before.ops[head], now.ops[head]);
    ++head;
  }
  size_t tail = 0;
  while (tail < old_count - head && tail < new_count - head &&
         matching.SameOp(before.ops[old_count - 1 - tail], before, now.ops[new_count - 1 - tail], now)) {
    ++tail;
  }
  // Between them, draws with the same settings, met in the same order in both lists, differ only where their
  // triangles or texels do. One that has come or gone, as when a sprite of another sheet comes into view, is passed
  // over in its list until the two meet again a few ops on; what is passed over is damage.
  constexpr size_t LOOK_AHEAD = 8;
  Damage damage;
  const PixelRect whole{0, 0, width, height};
  const size_t old_end = old_count - tail;
  const size_t new_end = new_count - tail;
  const auto meet = [&](size_t old_index, size_t new_index) {
    return old_index < old_end && new_index < new_end && before.ops[old_index].kind == RecordedOp::Kind::Draw &&
           SameSettings(before.ops[old_index], now.ops[new_index]);
  };
  size_t old_at = head;
  size_t new_at = head;
  while (old_at < old_end || new_at < new_end) {
    if (std::ranges::any_of(damage.rects(), [&](const PixelRect& part) { return part.Contains(whole); })) break;
    if (meet(old_at, new_at)) {
      const RecordedOp& old_op = before.ops[old_at++];
      const RecordedOp& new_op = now.ops[new_at++];
      const PixelRect limit = Unite(OpArea(old_op, before.vertices, before.indices, width, height),
                                    OpArea(new_op, now.vertices, now.indices, width, height));
      AddDamageBetween(damage, old_op, before, new_op, now, Intersect(limit, whole), height, changed, matching);
      matching.Met(old_op, new_op);
      continue;
    }
    size_t skip_old = old_at < old_end ? 1 : 0;
    size_t skip_new = new_at < new_end ? 1 : 0;
    bool met = false;
    for (size_t reach = 1; reach <= LOOK_AHEAD && !met; ++reach) {
      for (size_t in_old = 0; in_old <= reach && !met; ++in_old) {
        if (meet(old_at + in_old, new_at + reach - in_old)) {
          skip_old = in_old;
          skip_new = reach - in_old;
          met = true;
        }
      }
    }
    for (size_t i = 0; i < skip_old; ++i, ++old_at) {
      if (!matching.LoosenOp(before, before.ops[old_at], false)) {
        damage.Add(OpArea(before.ops[old_at], before.vertices, before.indices, width, height));
      }
    }
    for (size_t i = 0; i < skip_new; ++i, ++new_at) {
      if (!matching.LoosenOp(now, now.ops[new_at], true)) {
        damage.Add(OpArea(now.ops[new_at], now.vertices, now.indices, width, height));
      }
    }
  }
  return damage;
}

/// Pairs the loose rectangles of the two lists that show the same texels, or two frames that the texture was told
/// of, at the same place and between the same draws whose order matters: each pair is damage only where it changes,
/// and its depths join the check of their order. Every other loose triangle is damage.
void PairLoose(DepthPairs& depths, Damage& damage, int width, int height) {
  if (depths.loose_before.empty() && depths.loose_now.empty()) return;
  const auto rectangles = [](const std::vector<DepthPairs::Loose>& loose) {
    std::vector<TexelMap> found;
    for (size_t i = 0; i + 1 < loose.size(); ++i) {
      if (loose[i].op != loose[i + 1].op || loose[i].triangle + 1 != loose[i + 1].triangle) continue;
      if (std::optional<TexelMap> map = MapTexels(*loose[i].list, *loose[i].op, loose[i].triangle)) {
        map->barrier = loose[i].barrier;
        map->loose = i++;
        found.push_back(*map);
      }
    }
    return found;
  };
  std::vector<TexelMap> before = rectangles(depths.loose_before);
  std::vector<TexelMap> now = rectangles(depths.loose_now);
  // The old rectangles by their texture and where its texels lie on the target.
  const auto key = [](uint64_t texture, int sign_x, int shift_x, int sign_y, int shift_y) {
    uint64_t hash = texture * 0x9E3779B97F4A7C15ULL;
    for (const int value : {sign_x, shift_x, sign_y, shift_y}) {
      hash = (hash ^ static_cast<uint32_t>(value)) * 0x100000001B3ULL;
    }
    return hash;
  };
  std::unordered_multimap<uint64_t, size_t> by_place;
  for (size_t i = 0; i < before.size(); ++i) {
    const TexelMap& map = before[i];
    by_place.emplace(key(map.op->texture_id, map.sign_x, map.shift_x, map.sign_y, map.shift_y), i);
  }
  const auto add = [&](const PixelRect& area) { damage.Add(area); };
  for (TexelMap& map : now) {
    const auto pair = [&](uint64_t texture, int shift_x, int shift_y) {
      const auto [first, last] = by_place.equal_range(key(texture, map.sign_x, shift_x, map.sign_y, shift_y));
      for (auto at = first; at != last; ++at) {
        TexelMap& old = before[at->second];
        const Storage::FrameLink* link = nullptr;
        if (old.paired || old.barrier != map.barrier || !ShowSameTexels(old, map, &link)) continue;
        old.paired = map.paired = true;
        const PixelRect whole{0, 0, width, height};
        AddChange(old, map, link, map.op->state.scissor ? Intersect(*map.op->state.scissor, whole) : whole, height,
                  add);
        const Triangles triangles{*map.list, *map.op};
        for (uint32_t i = 0; i < 2; ++i) Note(depths, old.depth, map.depth, triangles, map.triangle + i);
        depths.pairs.back().moved = true;
        depths.moved = true;
        return true;
      }
      return false;
    };
    if (pair(map.op->texture_id, map.shift_x, map.shift_y) || map.op->frames == nullptr) continue;
    for (const Storage::FrameLink& link : *map.op->frames) {
      if (link.to_generation == map.op->texture_generation &&
          PixelRect{link.to_x, link.to_y, link.from.width, link.from.height}.Contains(map.texels) &&
          pair(link.from_id, map.shift_x - link.to_x + link.from.x, map.shift_y - link.to_y + link.from.y)) {
        break;
      }
    }
  }
  // What found no pair differs.
  const PixelRect whole{0, 0, width, height};
  const auto unpaired = [&](const std::vector<DepthPairs::Loose>& loose, const std::vector<TexelMap>& found) {
    std::vector<bool> in_pair(loose.size(), false);
    for (const TexelMap& map : found) {
      if (map.paired) in_pair[map.loose] = in_pair[map.loose + 1] = true;
    }
    for (size_t i = 0; i < loose.size(); ++i) {
      if (in_pair[i]) continue;
      const RecordedOp& op = *loose[i].op;
      damage.Add(Intersect(TriangleArea({*loose[i].list, op}, loose[i].triangle, height),
                           op.state.scissor ? Intersect(*op.state.scissor, whole) : whole));
    }
  };
  unpaired(depths.loose_before, before);
  unpaired(depths.loose_now, now);
}

/// Keeps the depths of the triangles matched in the same order in both lists, as the depth buffer holds them, so
/// that every depth test outside the damage goes as it went: the longest chain of them that rises in depth in both,
/// each far enough from the next and from the far depth of the clear that rounding in the buffer cannot join or part
/// them, stays matched, and the rest becomes damage. False when a sloping triangle stands among moved ones.
bool KeepDepthOrder(DepthPairs& depths, Damage& damage, int width, int height) {
  auto& pairs = depths.pairs;
  if (!depths.moved &&
      std::ranges::all_of(pairs, [](const DepthPairs::Pair& pair) { return SameBitsOf(pair.before, pair.now); })) {
    return true;
  }
  if (depths.sloping) return false;
  for (const auto& [list, op] : depths.same_ops) {
    const Triangles triangles{*list, *op};
    for (size_t i = 0; i < triangles.size(); ++i) {
      const std::optional<float> z = LevelDepth(triangles, i);
      if (!z) return false;
      Note(depths, *z, *z, triangles, i);
    }
  }
  // By old depth; at one old depth the newest depth first, so that no chain holds two of them.
  std::ranges::sort(pairs, [](const DepthPairs::Pair& a, const DepthPairs::Pair& b) {
    return a.before != b.before ? a.before < b.before : a.now > b.now;
  });
  // Primitives at one depth in both lists meet as they met: each such group is kept, or not, as one.
  const auto joins_last = [&](size_t i) {
    return i > 0 && pairs[i - 1].before == pairs[i].before && pairs[i - 1].now == pairs[i].now;
  };
  // Those at the far depth in one list and not in the other cannot keep their order with the clear.
  const auto at_far = [](float z) { return !(z < FAR_DEPTH); };
  // The longest chain that rises in new depth too, as patience sorting finds it: the last of the best chain of each
  // length, and each one's link to the one before it.
  auto& ends = depths.ends;
  auto& links = depths.links;
  ends.clear();
  links.assign(pairs.size(), SIZE_MAX);
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (joins_last(i) || at_far(pairs[i].before) != at_far(pairs[i].now)) continue;
    const auto place = std::ranges::lower_bound(ends, pairs[i].now, {}, [&](size_t end) { return pairs[end].now; });
    if (place != ends.begin()) links[i] = *(place - 1);
    if (place == ends.end()) {
      ends.push_back(i);
    } else {
      *place = i;
    }
  }
  auto& kept = depths.kept;
  kept.assign(pairs.size(), false);
  for (size_t at = ends.empty() ? SIZE_MAX : ends.back(); at != SIZE_MAX; at = links[at]) kept[at] = true;
  // From the far end down, each kept depth must lie far enough in front of the one kept behind it.
  constexpr double APART = 16.0 / (1 << 24);
  float behind_before = FAR_DEPTH;
  float behind_now = FAR_DEPTH;
  for (size_t i = pairs.size(); i-- > 0;) {
    const DepthPairs::Pair& pair = pairs[i];
    if (!kept[i] || (at_far(pair.before) && at_far(pair.now))) continue;
    kept[i] = WindowDepth(behind_before) - WindowDepth(pair.before) >= APART &&
              WindowDepth(behind_now) - WindowDepth(pair.now) >= APART;
    if (kept[i]) {
      behind_before = pair.before;
      behind_now = pair.now;
    }
  }
  // A primitive drawn in another order than before may have been drawn over another at its depth, or under it.
  for (size_t head = 0, end = 0; head < pairs.size(); head = end) {
    bool moved = pairs[head].moved;
    for (end = head + 1; end < pairs.size() && joins_last(end); ++end) moved = moved || pairs[end].moved;
    if (moved && end - head > 1) kept[head] = false;
  }
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (joins_last(i)) kept[i] = kept[i - 1];
    if (!kept[i]) damage.Add(NotedArea(pairs[i], width, height));
  }
  return true;
}

}  // namespace

Damage FindDamage(const OpList& before, const OpList& now, int width, int height, const ChangedTexels& changed,
                  DepthPairs* depths) {
  if (depths != nullptr) {
    depths->pairs.clear();
    depths->same_ops.clear();
    depths->sloping = false;
    depths->loose_before.clear();
    depths->loose_now.clear();
    depths->barrier = 0;
    depths->moved = false;
    Damage damage = CompareLists(before, now, width, height, changed, Matching(depths));
    PairLoose(*depths, damage, width, height);
    if (KeepDepthOrder(*depths, damage, width, height)) return damage;
  }
  return CompareLists(before, now, width, height, changed, Matching(nullptr));
}

}  // namespace platform::gl
