#pragma once

#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/engine/gl_pipeline.h"
#include "platform/engine/gl_storage.h"
#include "platform/engine/gpu.h"

namespace platform::gl {

/// Everything that lives in one OpenGL context; gpu.h states the contracts.
class Device {
 public:
  Device(int screen_width, int screen_height);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  const RenderTexture& screen() const { return *screen_; }
  const RenderTexture& target() const { return target_ != nullptr ? *target_ : *screen_; }
  void ResizeScreen(int width, int height);
  /// Returns the previous target. Null is the screen.
  const RenderTexture* SetTarget(const RenderTexture* target);
  /// Returns the previous bounds.
  std::optional<PixelRect> SetBounds(std::optional<PixelRect> bounds);

  void BeginFrame();
  /// Null is the window.
  void CopyScreen(const RenderTexture* to, int width, int height);
  void KeepFrame() {
    Flush();
    keep_screen_ = true;
  }
  const RenderTexture* KeptFrame() const { return keep_screen_ ? screen_.get() : kept_.get(); }

  void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
            const Matrix4* transform);
  void Flush();
  void Clear(const gpu::ClearOptions& what);
  Bitmap ReadPixels(const PixelRect& area);

  /// Gives a texture back the source that only the GPU holds. Throws std::logic_error on another thread.
  void RestoreSource(const Texture& texture);

  void SetPixelsEnabled(bool enabled);
  gpu::Stats stats() const { return stats_; }

 private:
  /// Draws that have been merged, and not yet handed to OpenGL.
  struct Batch {
    /// Its texture may be gone, and is only ever compared.
    DrawState state;
    uint64_t texture_id = 0;
    unsigned texture_name = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Its part of the frame's pixels drawn, in `covered_screen` on the screen, else on a texture.
    int64_t covered = 0;
    bool covered_screen = false;
  };

  bool CanMerge(const DrawState& state) const;
  /// Whether a draw would paint over every pixel that the pending batch paints, leaving nothing of it.
  bool HidesBatch(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                  const Matrix4* transform) const;
  void DropBatch();
  void CountCoverage(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
  void OpenBatch(const DrawState& state);
  void SubmitBatch();

  static bool IsUpToDate(const Texture& texture);
  /// Makes the texture's objects and brings them up to date.
  const Names& Realize(const Texture& texture);
  void Allocate(const Texture& texture);
  void Upload(const Texture& texture);
  /// Uploads pixels whose top-left corner goes at (x, y), counted from the top.
  static void UploadPixels(const Texture& texture, int x, int y, Bitmap pixels);
  void DeleteBuried();
  static Bitmap ReadSource(const Texture& texture);

  std::shared_ptr<Graveyard> graveyard_ = std::make_shared<Graveyard>();
  Pipelines pipelines_;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;

  /// Before the screen is written to, it becomes the kept frame when it is to be kept.
  void WillWrite(const RenderTexture& target);
  void SetScreenSize(int width, int height);

  std::unique_ptr<RenderTexture> screen_;
  /// The last frame that was kept, swapped with the screen rather than copied from it.
  std::unique_ptr<RenderTexture> kept_;
  bool keep_screen_ = false;
  const RenderTexture* target_ = nullptr;
  std::optional<PixelRect> bounds_;
  Batch batch_;
  bool pixels_enabled_ = true;
  gpu::Stats stats_;
  std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace platform::gl
