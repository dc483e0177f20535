// The context's life cycle, colour, modes and back-end operations.

#include "framework/draw/graphics.h"

#include "framework/core/exceptions.h"
#include "framework/draw/draw_counters.h"
#include "framework/draw/graphics_state.h"
#include "framework/draw/text_layout.h"
#include "framework/draw/truncate.h"
#include "framework/render/offscreen.h"
#include "platform/engine/gpu.h"

namespace vomel {
namespace {

// Points at a context that something else owns; it is shared by all contexts and takes no lock.
// SetCurrent stores whatever it is given, and the destructor clears the pointer again when the
// registered context dies, so GetCurrent does not return a destroyed one.
Graphics* current = nullptr;

}  // namespace

Graphics::Graphics() : state_(std::make_unique<GraphicsState>(*this, DrawBackend::Target{.isScreen = true})) { Init(); }

Graphics::Graphics(std::shared_ptr<Image> image)
    : state_(std::make_unique<GraphicsState>(*this, DrawBackend::Target{.image = std::move(image)})) {
  Init();
}

Graphics::Graphics(Offscreen& offscreen, bool dynamic)
    : state_(std::make_unique<GraphicsState>(*this, DrawBackend::Target{offscreen.GetImage(), &offscreen, dynamic})) {
  Init();
}

Graphics::~Graphics() {
  // Guarded, so that destroying a context other than the registered one, such as a short-lived
  // image context, leaves the registered one in place.
  if (current == this) current = nullptr;
}

Graphics* Graphics::GetCurrent() { return current; }

void Graphics::SetCurrent(Graphics* g) { current = g; }

void Graphics::Init() {
  GraphicsState& s = *state_;
  // Measuring must come first: the bounds read on the next line feed both the transform and the
  // clip.
  s.backend.MeasureTarget();
  const Box bounds = s.backend.GetBounds();
  s.transform.Reset(bounds);
  // The second argument is the clip's initial enabled state: on for the screen, off for image and
  // offscreen contexts.
  s.clip.Reset(ToFloat(bounds), IsGUI());
  s.renderMode.Reset();
  s.imageClip.Reset(GraphicsState::NO_IMAGE_CLIP);
  s.font.Reset();
  // Set here but not in ResetRender, so a caller's choice lasts from one paint to the next.
  // Colour, blend mode, render queue and flip mode are the reverse case: Init leaves them alone
  // and ResetRender restores them.
  s.linearFilter = true;
}

void Graphics::ResetRender() {
  GraphicsState& s = *state_;
  // The target is not measured again here, so after a change of its size Init has to run before
  // these bounds are right.
  const Box bounds = s.backend.GetBounds();
  s.backend.Reset();
  s.transform.Reset(bounds);
  s.clip.Reset(ToFloat(bounds), IsGUI());
  s.color = BLACK;
  s.renderMode.Reset();
  s.blendMode.Reset();
  s.renderQueue.Reset();
  s.flipMode = FLIP_NONE;
  s.imageClip.Reset(GraphicsState::NO_IMAGE_CLIP);
  s.font.Reset();
  s.fontScaleOffsetEnable = true;

  // The calls from here on are static. They act outside this context's GraphicsState, so a paint
  // that begins on one context does not reset them for itself alone.
  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();
  // Notices a change of language before a layout cached in the old one can be drawn.
  Font::GetDefaultGUIFont();
  ResetAutoTextLayout();
  TextLayout::SetPictographVisible(true);
}

void Graphics::Dispose(bool keep) {
  // Only the backend's resources go; the state object itself lives until the destructor, so the
  // getters that read plain state still have something to read.
  if (!keep) state_->backend.Dispose();
}

// Colour.

void Graphics::SetColor(int color) { state_->color = color; }

int Graphics::GetColor() const { return state_->color; }

platform::Color Graphics::ArgbToColor(int argb) { return platform::Color::FromArgb(argb); }

int Graphics::ColorToArgb(const platform::Color& color) {
  // The small addition keeps a product that lands just under a whole number from losing a step:
  // 127.9999 becomes 128 rather than 127. A channel of 0.5 gives 127.501 and so 127. Values
  // outside 0 to 1 are caught by the clamp in GetColorOfRGB: 1.2 gives 306, then 255.
  const auto channel = [](float value) { return Truncate(value * 255 + 0.001F); };
  return GetColorOfRGB(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

// Render mode.

void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
  // Callers write an even blend as (128, 128).
  if (op == OP_ADD && srcRatio + dstRatio == 256) --dstRatio;
  *state_->renderMode = {op, srcRatio, dstRatio};
}

int Graphics::GetRenderModeOperator() const { return state_->renderMode->op; }

int Graphics::GetRenderModeSrcRatio() const { return state_->renderMode->srcRatio; }

// Can differ from what was set: OP_ADD with (128, 128) sums to 256 and reads back as 127 here, so
// that the two weights total 255.
int Graphics::GetRenderModeDstRatio() const { return state_->renderMode->dstRatio; }

Graphics::Scope Graphics::ScopedRenderMode() {
  PushRenderMode();
  return {*this, &Graphics::PopRenderMode};
}

// The target ratio is derived by the two-argument SetRenderMode: OP_ADD with 100 stores 155, while
// the other operators store 255.
Graphics::Scope Graphics::ScopedRenderMode(int op, int srcRatio) {
  // The scope already owns the pop before the mode changes. Should returning it move it, the
  // moved-from scope is emptied, so the pop still runs once.
  Scope scope = ScopedRenderMode();
  SetRenderMode(op, srcRatio);
  return scope;
}

Graphics::Scope Graphics::ScopedRenderMode(int op, int srcRatio, int dstRatio) {
  PushRenderMode(op, srcRatio, dstRatio);
  return {*this, &Graphics::PopRenderMode};
}

void Graphics::PushRenderMode() { state_->renderMode.Push(); }

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() { state_->renderMode.Pop(); }

// Blend mode.

void Graphics::SetBlendMode(int mode, int color) {
  // Checked before the assignment, so a rejected mode leaves the current one untouched.
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException(String("blend mode ") + mode);
  *state_->blendMode = {mode, color};
}

int Graphics::GetBlendMode() const { return state_->blendMode->mode; }

int Graphics::GetBlendColor() const { return state_->blendMode->color; }

Graphics::Scope Graphics::ScopedBlendMode(int mode, int color) {
  PushBlendMode();
  // Has to exist before SetBlendMode, which throws on an unknown mode: unwinding then destroys the
  // scope and pops the entry pushed above.
  Scope scope(*this, &Graphics::PopBlendMode);
  SetBlendMode(mode, color);
  return scope;
}

void Graphics::PushBlendMode() { state_->blendMode.Push(); }

void Graphics::PushBlendMode(int mode, int color) {
  PushBlendMode();
  SetBlendMode(mode, color);
}

void Graphics::PopBlendMode() { state_->blendMode.Pop(); }

// Batching.

void Graphics::SetRenderQueue(int queue) { *state_->renderQueue = queue; }

int Graphics::GetRenderQueue() const { return *state_->renderQueue; }

Graphics::Scope Graphics::ScopedRenderQueue(int queue) {
  PushRenderQueue(queue);
  return {*this, &Graphics::PopRenderQueue};
}

void Graphics::PushRenderQueue() { state_->renderQueue.Push(); }

// Saves first and sets second; the other way round, the new queue would overwrite the value that
// the pop is meant to bring back.
void Graphics::PushRenderQueue(int queue) {
  PushRenderQueue();
  SetRenderQueue(queue);
}

void Graphics::PopRenderQueue() { state_->renderQueue.Pop(); }

Graphics::Scope Graphics::ScopedGLRender(bool clipEnable) {
  BeginGLRender(clipEnable);
  // Scope can only hold a pop without arguments, hence the wrapper, which passes force as false.
  // It leaves one level, so an enclosing GL render mode stays in force.
  return {*this, &Graphics::EndGLRenderLevel};
}

void Graphics::BeginGLRender(bool clipEnable) { state_->backend.BeginGLRender(clipEnable); }

void Graphics::EndGLRender(bool force) { state_->backend.EndGLRender(force); }

void Graphics::FlushGLRender(bool meshOnly) { state_->backend.FlushGLRender(meshOnly); }

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
  platform::gpu::ClearOptions buffers{.depth = clearDepth, .stencil = clearStencil};
  // The colour is filled in only on request, so a depth or stencil clear keeps the picture. Since
  // -1 is the same int as WHITE, passing WHITE clears to black too.
  if (clearColor) buffers.color = ArgbToColor(color == -1 ? BLACK : color);
  platform::gpu::Clear(buffers);
  draw_counters::LogCall("* GLClear");
}

bool Graphics::IsGUI() const { return state_->backend.IsScreen(); }

bool Graphics::IsRenderGUIMode() const { return state_->backend.IsImmediate(); }

bool Graphics::IsSettingFigureClip() const { return state_->backend.IsWritingClip(); }

// The answer depends on the target: contexts with an image report the figure common to all
// offscreen targets, and the screen reports the probed DepthBits, which is 0 until it has been
// set.
int Graphics::GetDepthBits() const { return GetRenderImage() != nullptr ? Offscreen::GetDepthBits() : DepthBits; }

Image* Graphics::GetRenderImage() const { return state_->backend.GetImage(); }

Offscreen* Graphics::GetOffscreen() const { return state_->backend.GetOffscreen(); }

void Graphics::SetCurrentMeshManager(int id) { state_->backend.SetCurrentMeshManager(id); }

MeshManager& Graphics::GetMeshManager() const { return state_->backend.GetMeshManager(); }

const std::vector<std::unique_ptr<MeshManager>>& Graphics::GetMeshManagers() const {
  return state_->backend.GetMeshManagers();
}

}  // namespace vomel
