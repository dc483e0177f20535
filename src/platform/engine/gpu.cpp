/*
 * Forwards free functions to one gl::Device in a static slot, which Init fills and Shutdown
 * empties. Drawing and reading reach it through Device(), which throws while the slot is empty;
 * scope destructors, SetPixelsEnabled and GetStats test the slot themselves and so work without a
 * device. DrawQuad and DrawRect build their geometry here and end in Draw. Nothing is locked.
 */
#include "platform/engine/gpu.h"

#include <optional>
#include <stdexcept>

#include "platform/engine/gl_device.h"

namespace platform::gpu {
namespace {

/// Never destroyed by itself: at exit the context may be gone, or belong to another thread.
union DeviceSlot {
  constexpr DeviceSlot() : device() {}
  // The optional member has a destructor of its own, so a defaulted one here would be deleted.
  // This empty body leaves the device alone; only Shutdown frees it.
  ~DeviceSlot() {}  // NOLINT(modernize-use-equals-default)
  std::optional<gl::Device> device;
};
constinit DeviceSlot slot;

/// Kept here so that it can be chosen before there is a context.
bool pixels_enabled = true;

gl::Device& Device() {
  if (!slot.device) throw std::logic_error("there is no OpenGL ES context to draw with");
  return *slot.device;
}

}  // namespace

void Init(int screen_width, int screen_height) {
  // A second Init keeps the existing device and only resizes its screen.
  if (IsReady()) return ResizeScreen(screen_width, screen_height);
  slot.device.emplace(screen_width, screen_height).SetPixelsEnabled(pixels_enabled);
}

void Shutdown() { slot.device.reset(); }
bool IsReady() { return slot.device.has_value(); }

void ResizeScreen(int width, int height) { Device().ResizeScreen(width, height); }
int GetScreenWidth() { return Device().screen().width(); }
int GetScreenHeight() { return Device().screen().height(); }

void BeginFrame() { Device().BeginFrame(); }
// Null means the window here, whereas for SetTarget it means the screen.
void Present(int window_width, int window_height) { Device().CopyScreen(nullptr, window_width, window_height); }
void KeepFrame() { Device().KeepFrame(); }
const RenderTexture* KeptFrame() { return Device().KeptFrame(); }

void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
          const Matrix4* transform) {
  Device().Draw(state, vertices, indices, transform);
}

void DrawQuad(const DrawState& state, const std::array<Vertex, 4>& corners) {
  // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must go
  // around the quad.
  static constexpr std::array<uint16_t, 6> INDICES{0, 1, 2, 0, 2, 3};
  Draw(state, corners, INDICES);
}

void DrawRect(const DrawState& state, const FloatRect& area, const Color& color, const FloatRect& uv) {
  const float right = area.x + area.width;
  // Flips y against the current target, not the screen: in a target 240 high, an area with y 10
  // and height 20 spans 230 down to 210.
  const float top = static_cast<float>(GetTargetHeight()) - area.y;
  const float bottom = static_cast<float>(GetTargetHeight()) - (area.y + area.height);
  DrawQuad(state, {{{{area.x, top}, uv.x, uv.y + uv.height, color},
                    {{right, top}, uv.x + uv.width, uv.y + uv.height, color},
                    {{right, bottom}, uv.x + uv.width, uv.y, color},
                    {{area.x, bottom}, uv.x, uv.y, color}}});
}

void Clear(const ClearOptions& what) { Device().Clear(what); }
void Flush() { Device().Flush(); }

TargetScope::TargetScope(const RenderTexture* target) : previous_(Device().SetTarget(target)) {}

TargetScope::~TargetScope() {
  // Shutdown may have run inside the scope. Device() would then throw, and an exception leaving a
  // destructor ends the program.
  if (slot.device) slot.device->SetTarget(previous_);
}

BoundsScope::BoundsScope(std::optional<PixelRect> area) : previous_(Device().SetBounds(area)) {}

BoundsScope::~BoundsScope() {
  if (slot.device) slot.device->SetBounds(previous_);
}

int GetTargetWidth() { return Device().target().width(); }
int GetTargetHeight() { return Device().target().height(); }

void CopyScreen(const RenderTexture& to) { Device().CopyScreen(&to, to.width(), to.height()); }

Bitmap ReadPixels(const PixelRect& area) { return Device().ReadPixels(area); }

Bitmap ReadScreen() {
  // ReadPixels reads the current target, so the screen is made current until the result has been
  // built.
  const TargetScope screen(nullptr);
  return ReadPixels({0, 0, GetScreenWidth(), GetScreenHeight()});
}

void SetPixelsEnabled(bool enabled) {
  pixels_enabled = enabled;
  if (slot.device) slot.device->SetPixelsEnabled(enabled);
}

bool ArePixelsEnabled() { return pixels_enabled; }

Stats GetStats() { return slot.device ? slot.device->stats() : Stats{}; }

}  // namespace platform::gpu

namespace platform::gl {

// Defined here because gpu::Device() is local to this file.
void RestoreSource(const Texture& texture) { gpu::Device().RestoreSource(texture); }

}  // namespace platform::gl
