/*
 * Turns shapes, images and labels into GPU draws, at once or through mesh batchers. Shapes and
 * material images first bring the stencil in line with the clip region, then choose a material for
 * each render pass. On the screen, `glRenderCount_` decides between the two ways: it counts nested
 * BeginGLRender calls, which EndGLRender must balance. `meshId_` names the batcher being filled,
 * but a flush renders the whole list, and then the waiting labels unless only meshes were asked
 * for.
 */
#include "framework/draw/draw_backend.h"

#include <algorithm>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/draw/draw_counters.h"
#include "framework/render/image.h"
#include "framework/render/material.h"
#include "framework/render/mesh_manager.h"
#include "framework/render/offscreen.h"
#include "platform/engine/gpu.h"

namespace vomel {

namespace gpu = platform::gpu;
using platform::Color;

DrawBackend::DrawBackend(Graphics& g, DrawClip& clip, Target target) : g_(g), clip_(clip), target_(std::move(target)) {
  // Reads `target_`, since the parameter has already been moved from.
  meshManList_.push_back(std::make_unique<MeshManager>(g, target_.offscreen, target_.dynamic));
}

// Defined here because deleting the batchers needs the complete MeshManager type.
DrawBackend::~DrawBackend() = default;

// The bounds stay as measured until the next call, so a resized target must be measured again.
void DrawBackend::MeasureTarget() {
  const Image* image = GetImage();
  bounds_ = image != nullptr ? Box{0, 0, image->GetWidth(), image->GetHeight()}
                             : Box{0, 0, gpu::GetScreenWidth(), gpu::GetScreenHeight()};
}

void DrawBackend::Reset() {
  meshId_ = 0;
  clipRegionGL_.reset();
}

// Leaves one null slot, so that `meshId_` 0 remains a valid index. GetMeshManager then throws, and
// the loops over the list skip the slot.
void DrawBackend::Dispose() {
  meshManList_.clear();
  meshManList_.emplace_back();
  meshId_ = 0;
}

void DrawBackend::DrawShape(const char* name, const RenderPasses& passes, const Color& color,
                            std::span<const PointF> points, std::span<const int> indices) {
  // This may flush earlier batches, so it has to run before anything of this shape is added.
  UpdateGLClip();
  for (const RenderPass& pass : passes) {
    const Color passColor = pass.ShapeColor(color);
    Material& material = GetMaterial(pass, nullptr, passColor.a);
    if (!IsImmediate()) {
      Batch(material, passColor, points, indices);
      continue;
    }
    const float flipLine = FlipLine();
    // The vertices are rebuilt for each pass because the pass can change the colour. The buffers
    // are members, so their storage is reused.
    shapeVertices_.clear();
    for (const PointF& point : points) shapeVertices_.push_back({{point.x, flipLine - point.y}, 0, 0, passColor});
    // Indices are narrowed to 16 bits here, so they must stay below 65,536.
    shapeIndices_.assign(indices.begin(), indices.end());
    gpu::Draw(ImmediateState(material), shapeVertices_, shapeIndices_);
    draw_counters::LogCall(name);
  }
}

void DrawBackend::Batch(Material& material, const Color& color, std::span<const PointF> points,
                        std::span<const int> indices) {
  const float flipLine = FlipLine();
  MeshBuilder& builder = GetMeshManager().GetMeshBuilder(material);
  builder.ReadyAddition();
  for (const PointF& point : points) builder.AddVertex({point.x, flipLine - point.y}, color);
  builder.AddIndicies(indices);
}

void DrawBackend::DrawImage(Image& image, const RenderPasses& passes, const Quad& corners,
                            const platform::FloatRect& uv) {
  UpdateGLClip();
  const float flipLine = FlipLine();
  std::array<platform::Vector3, 4> at;
  std::ranges::transform(corners, at.begin(), [=](PointF p) { return platform::Vector3{p.x, flipLine - p.y}; });

  for (const RenderPass& pass : passes) {
    const Color color = pass.ImageColor();
    Material& material = GetMaterial(pass, &image, color.a);
    if (!IsImmediate()) {
      GetMeshManager().GetMeshBuilder(material).AddQuad(at, uv.x, uv.y, uv.width, uv.height, color);
      continue;
    }
    // Texture v grows upward, so the top corners take the larger value: a `uv` of x 0.25, y 0.5,
    // width 0.25 and height 0.5 gives the top left (0.25, 1) and the bottom right (0.5, 0.5).
    const float right = uv.x + uv.width;
    const float top = uv.y + uv.height;
    gpu::DrawQuad(ImmediateState(material), {{{at[0], uv.x, top, color},
                                              {at[1], right, top, color},
                                              {at[2], right, uv.y, color},
                                              {at[3], uv.x, uv.y, color}}});
    draw_counters::LogCall(image);
  }
}

void DrawBackend::DrawPlainImage(const Image& image, bool opaque, const RectangleF& area,
                                 const platform::FloatRect& uv) {
  // This equals the state of a flipped image's material, so plain and flipped sprites of a sheet share a draw call.
  const platform::PipelineState pipeline{.blend = opaque ? platform::Blend::Replace : platform::Blend::Alpha,
                                         .shading = platform::Shading::Texel};
  // The area is passed with y counting downward, without the flip that DrawImage applies.
  gpu::DrawRect({.pipeline = pipeline, .texture = image.GetImage(), .scissor = Scissor()},
                {area.left, area.top, area.Width(), area.Height()}, platform::WHITE, uv);
  draw_counters::LogCall(image);
}

void DrawBackend::DrawLabel(const String& text, const Label& label) {
  // Used entries are kept after a flush, so the list grows only when all of them are waiting.
  if (glTextCount_ == glTextList_.size()) glTextList_.emplace_back();
  GLText& entry = glTextList_[glTextCount_++];
  const platform::PixelRect clip = Scissor();
  // The text is appended to the old buffer, which must be emptied first.
  entry.text.clear();
  text.AppendUtf8To(entry.text);
  entry.label = label;
  entry.clip = {clip.x, clip.y, clip.width, clip.height};
  // Taken now rather than at the flush, so a waiting label keeps its place among the frame's
  // draws.
  entry.order = platform::TakeDrawOrder();
  if (IsImmediate()) DrawQueuedTexts();
}

void DrawBackend::DrawQueuedTexts() {
  // The count is set to 0 before the first label is drawn, while the entries themselves stay for
  // reuse.
  for (const auto& [text, label, clip, order] : std::span(glTextList_).first(std::exchange(glTextCount_, 0))) {
    std::optional<platform::UnrecordedLabels> unrecorded;
    // The guard lives for one turn of the loop, so it covers the outline's label and not the text
    // that follows.
    if (label.isOutline) unrecorded.emplace();
    platform::DrawLabel(text, label.style, label.position.x, label.position.y, clip, order);
    draw_counters::LogCall("* DrawString");
  }
}

Material& DrawBackend::GetMaterial(const RenderPass& pass, Image* image, float alpha) {
  // Materials are chosen by the context's modes, so those of the pass stand in for them.
  const auto& [op, src, dst] = pass.renderMode;
  const auto renderMode = g_.ScopedRenderMode(op, src, dst);
  const auto blendMode = g_.ScopedBlendMode(pass.blendMode.mode, pass.blendMode.color);
  return MaterialManager::GetInstance().GetMaterial(
      g_, {.image = image, .alpha = alpha, .opaTransOrder = pass.opaqueTransOrder});
}

platform::DrawState DrawBackend::ImmediateState(Material& material) const {
  // Draws made at once are in order already, and a scissor clips them without touching a buffer.
  platform::DrawState state = material.SetPass();
  state.pipeline.depth = platform::DepthMode::Off;
  state.pipeline.stencil = platform::StencilMode::Off;
  if (clip_.IsEnabled()) state.scissor = Scissor();
  return state;
}

platform::PixelRect DrawBackend::Scissor() const {
  const Rectangle& region = clip_.GetRegion();
  // An inverted region gives an empty scissor: left 50 and right 30 make -20, which becomes 0.
  return {region.left, region.top, std::max(region.Width(), 0), std::max(region.Height(), 0)};
}

// Callers subtract y from this: on a target 200 high, y 30 becomes 170, and on one that is not
// dynamic it becomes -30.
float DrawBackend::FlipLine() const {
  if (!target_.dynamic) return 0;
  return static_cast<float>(target_.image != nullptr ? target_.image->GetHeight() : gpu::GetScreenHeight());
}

void DrawBackend::UpdateGLClip() {
  const bool usesStencil = IsScreen() ? !IsImmediate() : GetOffscreen() != nullptr;
  // An unset region equals no clip, so the first clipped batch after a reset always writes the
  // stencil. Turning the clip off leaves the remembered region, and turning it on again unchanged
  // costs nothing.
  if (!usesStencil || !clip_.IsEnabled() || clipRegionGL_ == clip_.GetRegion()) return;

  // What has been batched so far must meet the old stencil.
  FlushMeshes();
  gpu::Clear({.depth = true, .stencil = true});

  // Raised only for the material lookup, during which IsWritingClip reports that the stencil is
  // being written.
  writingClip_ = true;
  Material& material = MaterialManager::GetInstance().GetMaterial(g_, {});
  writingClip_ = false;
  const auto [x, y, width, height] = Scissor();
  // Calls Batch directly, because DrawShape would come back to this method.
  Batch(material, platform::WHITE, CornersOf(ToFloat({x, y, width, height}).ToEdges()), QUAD_INDICES);
  // The clip rectangle must be drawn before any batch that is to be tested against it.
  FlushMeshes();
  clipRegionGL_ = clip_.GetRegion();
}

void DrawBackend::FlushMeshes() {
  if (Offscreen* offscreen = GetOffscreen()) {
    offscreen->Flush();
  } else {
    // Labels stay queued, since they carry their own clip and do not depend on the stencil.
    FlushGLRender(true);
  }
}

void DrawBackend::BeginMeshes() {
  for (const auto& batcher : meshManList_) {
    if (batcher != nullptr) batcher->BeginMesh();
  }
}

void DrawBackend::BeginGLRender(bool clipEnable) {
  if (!IsScreen()) return;
  if (glRenderCount_ > 0) {
    // What the outer render has gathered is drawn before the clip setting changes for the inner
    // one.
    FlushGLRender(false);
  } else {
    BeginMeshes();
    clipRegionGL_.reset();
  }
  ++glRenderCount_;
  clip_.PushEnabled();
  clip_.SetEnabled(clipEnable);
}

void DrawBackend::EndGLRender(bool force) {
  if (glRenderCount_ == 0) return;
  clip_.PopEnabled();
  // An inner end only lowers the count, say from 3 to 2, and leaves its batches for the next
  // flush. `force` ends all levels at once.
  if (glRenderCount_ > 1 && !force) {
    --glRenderCount_;
    return;
  }
  // Must come before the count is cleared, because FlushGLRender does nothing at 0.
  FlushGLRender(false);
  glRenderCount_ = 0;
}

void DrawBackend::FlushGLRender(bool meshOnly) {
  if (glRenderCount_ == 0) return;
  for (const auto& batcher : meshManList_) {
    if (batcher == nullptr) continue;
    batcher->EndMesh();
    batcher->RenderMesh();
  }
  if (!meshOnly) DrawQueuedTexts();
  g_.GLClear(true, false, false);
  // The batchers are opened again so that drawing can go on after a flush in mid-render.
  BeginMeshes();
}

void DrawBackend::SetCurrentMeshManager(int id) {
  if (id < 0) ThrowIndexOutOfRange(id, static_cast<int>(meshManList_.size()));
  // Ids may skip ahead: with one batcher, id 3 makes four slots and leaves 1 and 2 null until they
  // are chosen.
  if (id >= std::ssize(meshManList_)) meshManList_.resize(id + 1);
  if (meshManList_[id] == nullptr) {
    // The sibling comes from the batcher that is still current, so `meshId_` may change only
    // afterwards.
    meshManList_[id] = GetMeshManager().CreateSibling();
    meshManList_[id]->BeginMesh();
  }
  meshId_ = id;
}

MeshManager& DrawBackend::GetMeshManager() const {
  if (meshManList_[meshId_] == nullptr) throw InvalidOperationException("the drawing context has been disposed");
  return *meshManList_[meshId_];
}

}  // namespace vomel
