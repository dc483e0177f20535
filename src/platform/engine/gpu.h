#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/bitmap.h"
#include "platform/engine/draw_state.h"
#include "platform/engine/geometry.h"

namespace platform {
class RenderTexture;
}

/// Drawing over OpenGL ES 3, for the thread that owns the context. The screen is a framebuffer of our own, so a frame
/// is the same with and without a window. Before Init and after Shutdown, drawing and reading throw std::logic_error.
namespace platform::gpu {

/// Takes the current OpenGL ES 3 context into use, with a screen of this size. Throws std::runtime_error on failure.
void Init(int screen_width, int screen_height);
/// Frees everything on the GPU. Call it before the context goes; textures may outlive it.
void Shutdown();
bool IsReady();

/// The screen's content is lost when its size changes.
void ResizeScreen(int width, int height);
int GetScreenWidth();
int GetScreenHeight();

/// Clears the screen to black, with its depth and stencil, and counts the frame's statistics from 0.
void BeginFrame();
/// Copies the screen, stretched to this size, into the window's back buffer. The caller then swaps.
void Present(int window_width, int window_height);

/// Keeps the screen as it is now as the kept frame, without copying it: the next BeginFrame draws into another
/// framebuffer, and whatever writes to the screen before that copies it first.
void KeepFrame();
/// The screen as it was at the last KeepFrame, or null before the first. Draw it only after the screen has been
/// written to since, or the screen would be drawn into itself; a clear will do.
const RenderTexture* KeptFrame();

/// The one draw operation: a list of triangles, into the current target. Consecutive draws of equal state are merged
/// into one GL call, and nothing is allocated once warm. `transform` is applied to the positions.
void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
          const Matrix4* transform = nullptr);

/// Draws a quad whose corners are given in order around it.
void DrawQuad(const DrawState& state, const std::array<Vertex, 4>& corners);

/// Draws an upright rectangle at depth 0. Unlike vertices, `area` counts from the TOP left of the target. `uv` is the
/// part of the texture shown, with (x, y) its bottom-left corner.
void DrawRect(const DrawState& state, const FloatRect& area, const Color& color = WHITE,
              const FloatRect& uv = {0, 0, 1, 1});

struct ClearOptions {
  std::optional<Color> color{};
  bool depth = false;    ///< to FAR_DEPTH
  bool stencil = false;  ///< to 0
};

/// Clears buffers of the current target: the whole of it, or only what lies within the bounds (BoundsScope).
void Clear(const ClearOptions& what);

/// Hands what has been drawn to OpenGL. Everything here does so by itself when it must; the frame's loop does at the
/// end of every frame.
///
/// A target that a frame clears before drawing, such as the screen and a camera's texture, is then rasterised only
/// within the part in which its draws differ from those that drew what it holds (its damage): the same pixels as
/// drawing all of it, for the fill of what changed. Drawing it whole is the fallback wherever that cannot be shown.
void Flush();

/// Makes a texture, which must outlive the scope, the current target; null is the screen.
class TargetScope {
 public:
  explicit TargetScope(const RenderTexture* target);
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  const RenderTexture* previous_;
};

int GetTargetWidth();
int GetTargetHeight();

/// Keeps every draw within `area`, counted from the TOP left of whatever target it goes to, as if each draw's own
/// scissor were cut to it, while the scope lives; null is no limit. For a target of which only a part is shown: what
/// lies outside keeps what it had, and a software rasteriser shades none of it. Clears, too, cover only the area.
class BoundsScope {
 public:
  explicit BoundsScope(std::optional<PixelRect> area);
  ~BoundsScope();
  BoundsScope(const BoundsScope&) = delete;
  BoundsScope& operator=(const BoundsScope&) = delete;

 private:
  std::optional<PixelRect> previous_;
};

/// Copies the colours of the screen over the whole of a texture.
void CopyScreen(const RenderTexture& to);

/// Reads back a part of the current target. Throws std::out_of_range if it reaches outside.
Bitmap ReadPixels(const PixelRect& area);
/// Reads back the whole screen, which is opaque. WritePng makes a screenshot of it.
Bitmap ReadScreen();

/// With pixels off, draws are merged and counted as ever, but nothing is uploaded or rasterised. On by default.
void SetPixelsEnabled(bool enabled);
bool ArePixelsEnabled();

/// Counted since BeginFrame, also with pixels off. The pixels are what a software rasteriser's cost follows: the area
/// that draws cover within their scissor and target, each counted in full, overdraw included; the area of buffers
/// cleared;
/// and framebuffers copied, the window's included.
struct Stats {
  int draw_calls = 0;
  int texture_uploads = 0;
  /// Of the textures' pixels, those sent from main memory.
  int64_t pixels_uploaded = 0;
  int64_t screen_pixels_drawn = 0;
  /// Into textures: offscreen layers, cameras, pictures that screens draw into.
  int64_t texture_pixels_drawn = 0;
  int64_t pixels_cleared = 0;
  int64_t pixels_copied = 0;
  /// Of those drawn and cleared, what was rasterised once the frame's damage had been found (by Flush): the rest was
  /// the same as what the target held.
  int64_t screen_pixels_redrawn = 0;
  int64_t texture_pixels_redrawn = 0;
  int64_t pixels_recleared = 0;
  /// The pixels whose depth and stencil were cleared then. Where no draw has used them since they were last cleared
  /// whole, they hold their clear already, and are left alone.
  int64_t depth_and_stencil_recleared = 0;
  /// The draws issued once the damage had been found: one for each part of it that a draw meets, one for a draw drawn
  /// whole; each costs the rasteriser the draw's geometry again.
  int draws_rasterised = 0;
};
Stats GetStats();

}  // namespace platform::gpu
