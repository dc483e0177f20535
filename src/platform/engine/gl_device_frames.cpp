// The device's frames: the ops recorded, compared with those that drew what each target holds, and rasterised within
// the damage.

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <utility>

#include "platform/engine/gl_device.h"
#include "platform/engine/gl_raster.h"

namespace platform::gl {
namespace {

/// How many of a Content's ops it keeps before it forgets them, for a target drawn over and over without a clear.
constexpr size_t MAX_KEPT_OPS = 4096;

bool WritesColour(const RecordedOp& op) {
  return op.kind == RecordedOp::Kind::Clear ? op.clear.color.has_value() : op.state.pipeline.blend != Blend::Keep;
}

}  // namespace

void Device::Content::Changed(uint64_t to, const std::optional<Damage>& area) {
  changes[next_change] = {.from = generation, .to = to, .area = area};
  next_change = (next_change + 1) % changes.size();
  generation = to;
}

Device::Content& Device::ContentOf(uint64_t target_id) {
  Content& content = contents_[target_id];
  content.last_frame = frame_number_;
  return content;
}

uint64_t Device::GenerationOf(const Texture& texture) const {
  if (dynamic_cast<const RenderTexture*>(&texture) == nullptr) return texture.storage_->generation;
  const auto found = contents_.find(texture.storage_->id);
  return found != contents_.end() ? found->second.generation : 0;
}

std::optional<TexelArea> Device::ChangedTexels(uint64_t texture_id, uint64_t from, uint64_t to) const {
  const auto found = contents_.find(texture_id);
  if (found == contents_.end()) return std::nullopt;
  const Content& content = found->second;
  if (content.width <= 0 || content.height <= 0) return std::nullopt;
  const auto width = static_cast<float>(content.width);
  const auto height = static_cast<float>(content.height);
  // Past an edge by more sides of the texture than a draw's coordinates reach, and near enough that a rectangle from
  // there keeps its far side to 2^-18 of a side, well within the texel more: from a million, a float held it to a
  // sixteenth of a side, and the screen left unpainted the rest of a change that began at the texture's edge.
  constexpr float BEYOND = 64.0F;
  TexelArea texels;
  // Back along the changes from the newer generation to the older one.
  uint64_t reached = to;
  for (size_t step = 0; step < content.changes.size() && reached != from; ++step) {
    const auto change = std::ranges::find(content.changes, reached, &Content::Change::to);
    if (change == content.changes.end() || !change->area || change->from == change->to) return std::nullopt;
    for (const PixelRect& area : change->area->rects()) {
      // A texel more all round, and past an edge that it touches, since coordinates clamp to it.
      const float left = area.x <= 1 ? -BEYOND : static_cast<float>(area.x - 1) / width;
      const float right =
          area.x + area.width + 1 >= content.width ? BEYOND : static_cast<float>(area.x + area.width + 1) / width;
      const float bottom = area.y + area.height + 1 >= content.height
                               ? -BEYOND
                               : static_cast<float>(content.height - area.y - area.height - 1) / height;
      const float top = area.y <= 1 ? BEYOND : static_cast<float>(content.height - area.y + 1) / height;
      texels.Add({left, bottom, right - left, top - bottom});
    }
    reached = change->from;
  }
  if (reached != from) return std::nullopt;
  return texels;
}

bool Device::IsRecorded(uint64_t texture_id) const {
  return std::ranges::any_of(pending_, [texture_id](const PendingOp& pending) {
    return pending.op.kind == RecordedOp::Kind::Draw && pending.op.texture_id == texture_id;
  });
}

Device::TargetWork* Device::WorkOf(uint64_t target_id) {
  const auto found = std::ranges::find(work_, target_id, &TargetWork::id);
  return found != work_.end() ? &*found : nullptr;
}

void Device::Resolve() {
  if (pending_.empty()) return;
  work_.clear();
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (TargetWork* work = WorkOf(pending_[i].target_id)) {
      work->last = i;
    } else {
      work_.push_back({.id = pending_[i].target_id, .first = i, .last = i, .damage = std::nullopt, .generation = 0});
    }
  }
  // A target that is sampled after its draws is settled before the target that samples it.
  std::ranges::sort(work_, {}, &TargetWork::last);
  for (TargetWork& work : work_) FindTargetDamage(work);
  for (const PendingOp& pending : pending_) Execute(pending, WorkOf(pending.target_id)->damage);
  pending_.clear();
  pending_vertices_.clear();
  pending_indices_.clear();
}

void Device::FindTargetDamage(TargetWork& work) {
  target_ops_.clear();
  for (size_t i = work.first; i <= work.last; ++i) {
    PendingOp& pending = pending_[i];
    if (pending.target_id != work.id) continue;
    if (pending.samples_target) {
      // A target sampled after all of its draws shows what they came to; one sampled between them, neither.
      if (const TargetWork* sampled = WorkOf(pending.op.texture_id); sampled != nullptr && sampled != &work) {
        if (sampled->last < i) {
          pending.op.texture_generation = sampled->generation;
        } else if (sampled->first < i) {
          pending.op.texture_generation = ++last_generation_;
        }
      }
    }
    target_ops_.push_back(pending.op);
  }
  const PendingOp& first = pending_[work.first];
  const PixelRect whole{0, 0, first.width, first.height};
  // Only a target that this begins afresh, by clearing all that its ops touch, can be compared with what it holds.
  const RecordedOp& opening = first.op;
  // Its colour is either cleared too, or painted over whole by the first draw.
  const bool colour_set = opening.clear.color ||
                          (target_ops_.size() > 1 && opening.clear.depth &&
                           PaintsOver(target_ops_[1], pending_vertices_, pending_indices_, opening.area, first.height));
  const bool afresh = opening.kind == RecordedOp::Kind::Clear && colour_set &&
                      (!first.depth_and_stencil || (opening.clear.depth && opening.clear.stencil)) &&
                      std::ranges::all_of(target_ops_, [&](const RecordedOp& op) {
                        const PixelRect reach = op.kind == RecordedOp::Kind::Clear
                                                    ? op.area
                                                    : (op.state.scissor ? Intersect(*op.state.scissor, whole) : whole);
                        return opening.area.Contains(reach) || IsEmpty(reach);
                      });
  Content& content = ContentOf(work.id);
  const OpList now{target_ops_, pending_vertices_, pending_indices_};
  work.damage = std::nullopt;
  if (afresh && content.known && content.width == first.width && content.height == first.height) {
    work.damage = FindDamage(
        content.List(), now, first.width, first.height,
        [this](uint64_t id, uint64_t from, uint64_t to) { return ChangedTexels(id, from, to); }, &depth_pairs_);
  }
  // What the target holds from now on.
  std::optional<Damage> changed = work.damage;
  if (afresh) {
    content.ops.clear();
    content.vertices.clear();
    content.indices.clear();
    content.known = true;
  } else if (content.known || std::ranges::none_of(target_ops_, WritesColour)) {
    // Only colours are sampled: a clear of depth or stencil alone, or a draw that writes only them, changes none.
    changed = Damage{};
    for (const RecordedOp& op : target_ops_) {
      if (WritesColour(op)) changed->Add(OpArea(op, pending_vertices_, pending_indices_, first.width, first.height));
    }
  }
  if (content.known) {
    for (RecordedOp op : target_ops_) {
      if (op.kind == RecordedOp::Kind::Draw) {
        const auto vertices = std::span(pending_vertices_).subspan(op.first_vertex, op.vertex_count);
        const auto indices = std::span(pending_indices_).subspan(op.first_index, op.index_count);
        op.first_vertex = static_cast<uint32_t>(content.vertices.size());
        op.first_index = static_cast<uint32_t>(content.indices.size());
        content.vertices.insert(content.vertices.end(), vertices.begin(), vertices.end());
        content.indices.insert(content.indices.end(), indices.begin(), indices.end());
      }
      content.ops.push_back(op);
    }
    if (content.ops.size() > MAX_KEPT_OPS) content.known = false;
  }
  content.width = first.width;
  content.height = first.height;
  if (!changed || !changed->empty()) content.Changed(++last_generation_, changed);
  work.generation = content.generation;
}

void Device::Execute(const PendingOp& pending, const std::optional<Damage>& damage) {
  const RecordedOp& op = pending.op;
  const PixelRect whole{0, 0, pending.width, pending.height};
  // Each part of the damage in turn; they do not overlap, so no pixel meets the op twice.
  const auto parts = [&](const PixelRect& reach, auto each) {
    if (!damage) return each(reach);
    for (const PixelRect& part : damage->rects()) {
      const PixelRect within = Intersect(reach, part);
      if (!IsEmpty(within)) each(within);
    }
  };
  if (op.kind == RecordedOp::Kind::Clear) {
    ExecuteClear(pending, damage);
    return;
  }
  const auto vertices = std::span<const Vertex>(pending_vertices_).subspan(op.first_vertex, op.vertex_count);
  const auto indices = std::span<const uint32_t>(pending_indices_).subspan(op.first_index, op.index_count);
  int64_t& redrawn = pending.on_screen ? stats_.screen_pixels_redrawn : stats_.texture_pixels_redrawn;
  bool bound = false;
  const PixelRect reach = damage ? OpArea(op, pending_vertices_, pending_indices_, pending.width, pending.height)
                                 : (op.state.scissor ? Intersect(*op.state.scissor, whole) : whole);
  parts(reach, [&](const PixelRect& area) {
    DrawState state = op.state;
    if (damage) state.scissor = area;
    ++stats_.draws_rasterised;
    // A part that holds all of the op has all of its pixels, as counted when it was drawn.
    redrawn += damage && area != reach ? CoveredPixels(vertices, indices, state.scissor, pending.width, pending.height)
                                       : pending.covered;
    if (op.state.pipeline.depth != DepthMode::Off || op.state.pipeline.stencil != StencilMode::Off) {
      DepthAndStencilUsed(pending) = true;
    }
    if (!pixels_enabled_) return;
    if (!std::exchange(bound, true)) {
      glBindFramebuffer(GL_FRAMEBUFFER, pending.framebuffer);
      glBindVertexArray(vertex_array_);
      glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                   GL_STREAM_DRAW);
    }
    pipelines_.Use(state, pending.texture_name != 0, pending.width, pending.height, pending.alpha_held);
    glBindTexture(GL_TEXTURE_2D, pending.texture_name);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  });
}

void Device::ExecuteClear(const PendingOp& pending, const std::optional<Damage>& damage) {
  const RecordedOp& op = pending.op;
  const auto each_part = [&](auto clear) {
    if (!damage) return clear(op.area);
    for (const PixelRect& part : damage->rects()) {
      const PixelRect within = Intersect(op.area, part);
      if (!IsEmpty(within)) clear(within);
    }
  };
  each_part([&](const PixelRect& area) { stats_.pixels_recleared += AreaOf(area); });
  if (op.clear.color && pixels_enabled_) {
    // Through the framebuffer of the colour alone, which a software rasteriser clears several times faster.
    glBindFramebuffer(GL_FRAMEBUFFER,
                      pending.colour_framebuffer != 0 ? pending.colour_framebuffer : pending.framebuffer);
    each_part([&](const PixelRect& area) {
      ClearBoundFramebuffer({.color = op.clear.color}, area, pending.height, pending.alpha_held);
    });
  }
  bool& used = DepthAndStencilUsed(pending);
  if (!pending.depth_and_stencil || !(op.clear.depth || op.clear.stencil) || !used) return;
  if (pixels_enabled_) glBindFramebuffer(GL_FRAMEBUFFER, pending.framebuffer);
  const gpu::ClearOptions depth_and_stencil{.depth = op.clear.depth, .stencil = op.clear.stencil};
  const PixelRect whole{0, 0, pending.width, pending.height};
  if (op.clear.depth && op.clear.stencil && op.area == whole) {
    // All of them, also outside the damage: no op there reads them, and they then hold their clear everywhere, which
    // each frame that leaves them alone keeps.
    stats_.depth_and_stencil_recleared += AreaOf(whole);
    if (pixels_enabled_) ClearBoundFramebuffer(depth_and_stencil);
    used = false;
    return;
  }
  each_part([&](const PixelRect& area) {
    stats_.depth_and_stencil_recleared += AreaOf(area);
    if (pixels_enabled_) ClearBoundFramebuffer(depth_and_stencil, area, pending.height);
  });
}

}  // namespace platform::gl
