#include "platform/engine/gl_damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
  std::array<const Vertex*, 3> Corners(size_t triangle) const {
    const uint32_t* index = &list.indices[op.first_index + triangle * 3];
    const Vertex* first = &list.vertices[op.first_vertex];
    return {first + index[0], first + index[1], first + index[2]};
  }
};

bool SameBitsOf(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

/// Whether two vertices are the same in all but their depth. It is asked three times for every pair of triangles
/// matched, so it is built into each asker.
[[gnu::always_inline]] inline bool SameBesideDepth(const Vertex& a, const Vertex& b) {
  static_assert(offsetof(Vertex, position) == 0 && offsetof(Vector3, y) == sizeof(float));
  return std::memcmp(&a.position, &b.position, 2 * sizeof(float)) == 0 &&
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
std::optional<float> LevelDepth(const std::array<const Vertex*, 3>& corners) {
  const float z = corners[0]->position.z;
  if (!SameBitsOf(z, corners[1]->position.z) || !SameBitsOf(z, corners[2]->position.z) || std::isnan(z)) {
    return std::nullopt;
  }
  return std::min(z, FAR_DEPTH);
}

std::optional<float> LevelDepth(const Triangles& list, size_t triangle) { return LevelDepth(list.Corners(triangle)); }

/// Notes the depths of a level triangle, matched, of the new list; the triangles of one primitive, which follow each
/// other at one depth, as one.
void Note(DepthPairs& depths, float before, float now, const Triangles& triangles, size_t triangle) {
  auto& pairs = depths.pairs;
  const auto at = static_cast<uint32_t>(triangle);
  if (!pairs.empty()) {
    DepthPairs::Pair& last = pairs.back();
    if (last.op == &triangles.op && last.first_triangle + last.triangles == at && SameBitsOf(last.before, before) &&
        SameBitsOf(last.now, now)) {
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

/// How triangles of the two lists are matched: exactly, or, given somewhere to note their depths, with each triangle
/// that the depth test sees free to lie at another depth of its own, to be checked once all are matched.
class Matching {
 public:
  explicit Matching(DepthPairs* depths) : depths_(depths) {}

  /// Whether a triangle of the old list and one of the new draw the same, noting their depths when `note`.
  bool Same(const Triangles& old_list, size_t old_triangle, const Triangles& new_list, size_t new_triangle,
            bool note) const {
    // Each corner is looked up once, and compared as often as need be.
    const std::array<const Vertex*, 3> old_corners = old_list.Corners(old_triangle);
    const std::array<const Vertex*, 3> new_corners = new_list.Corners(new_triangle);
    if (depths_ == nullptr || old_list.op.state.pipeline.depth == DepthMode::Off) {
      for (size_t corner = 0; corner < 3; ++corner) {
        const Vertex& a = *old_corners[corner];
        const Vertex& b = *new_corners[corner];
        // With no depth test or write, a depth changes no pixel: every one but a NaN lies within the clip volume.
        const bool loose = depths_ != nullptr && !std::isnan(a.position.z) && !std::isnan(b.position.z);
        if (loose ? !SameBesideDepth(a, b) : std::memcmp(&a, &b, sizeof(Vertex)) != 0) return false;
      }
      return true;
    }
    for (size_t corner = 0; corner < 3; ++corner) {
      if (!SameBesideDepth(*old_corners[corner], *new_corners[corner])) return false;
    }
    const std::optional<float> old_z = LevelDepth(old_corners);
    const std::optional<float> new_z = LevelDepth(new_corners);
    if (!old_z || !new_z) {
      // A sloping triangle meets others at depths between its corners': it must lie where it lay.
      for (size_t corner = 0; corner < 3; ++corner) {
        if (!SameBitsOf(old_corners[corner]->position.z, new_corners[corner]->position.z)) return false;
      }
      if (note) depths_->sloping = true;
      return true;
    }
    if (note) Note(*depths_, *old_z, *new_z, new_list, new_triangle);
    return true;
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
  while (!all && old_at < old_end && new_at < new_end) {
    if (matching.Same(old_triangles, old_at, new_triangles, new_at, true)) {
      same(new_at++);
      ++old_at;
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
    for (size_t i = 0; i < skip_old; ++i) add(TriangleArea(old_triangles, old_at++, height));
    for (size_t i = 0; i < skip_new; ++i) add(TriangleArea(new_triangles, new_at++, height));
  }
  for (; !all && old_at < old_end; ++old_at) add(TriangleArea(old_triangles, old_at, height));
  for (; !all && new_at < new_end; ++new_at) add(TriangleArea(new_triangles, new_at, height));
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
  if (op.reach) return *op.reach;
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
  while (head < old_count && head < new_count && matching.SameOp(before.ops[head], before, now.ops[head], now)) ++head;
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
    for (size_t i = 0; i < skip_old; ++i) {
      damage.Add(OpArea(before.ops[old_at++], before.vertices, before.indices, width, height));
    }
    for (size_t i = 0; i < skip_new; ++i) {
      damage.Add(OpArea(now.ops[new_at++], now.vertices, now.indices, width, height));
    }
  }
  return damage;
}

/// Keeps the depths of the triangles matched in the same order in both lists, as the depth buffer holds them, so
/// that every depth test outside the damage goes as it went: the longest chain of them that rises in depth in both,
/// each far enough from the next and from the far depth of the clear that rounding in the buffer cannot join or part
/// them, stays matched, and the rest becomes damage. False when a sloping triangle stands among moved ones.
bool KeepDepthOrder(DepthPairs& depths, Damage& damage, int width, int height) {
  auto& pairs = depths.pairs;
  if (std::ranges::all_of(pairs, [](const DepthPairs::Pair& pair) { return SameBitsOf(pair.before, pair.now); })) {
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
    Damage damage = CompareLists(before, now, width, height, changed, Matching(depths));
    if (KeepDepthOrder(*depths, damage, width, height)) return damage;
  }
  return CompareLists(before, now, width, height, changed, Matching(nullptr));
}

}  // namespace platform::gl
