#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/engine/gl_damage.h"
#include "platform/engine/gl_pipeline.h"
#include "platform/engine/gl_storage.h"
#include "platform/engine/gpu.h"

namespace platform::gl {

/// Everything that lives in one OpenGL context; gpu.h states the contracts.
///
/// Draws and clears are recorded, and rasterised together when their pixels are needed: at Flush, which ends each
/// frame, and before a read, a copy or an upload that a recorded draw would see. A target whose recorded ops begin by
/// clearing all that they touch, and whose ops of the last time are known, is then rasterised only within the part in
/// which the two differ (its damage), which gives the same pixels as drawing it whole: every pixel outside meets the
/// same ops in the same order, from the same clear. Whatever the comparison cannot see is drawn whole.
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
    CloseBatch();
    keep_screen_ = true;
  }
  const RenderTexture* KeptFrame() const { return keep_screen_ ? screen_.get() : kept_.get(); }

  void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
            const Matrix4* transform);
  /// Rasterises everything recorded.
  void Flush();
  void Clear(const gpu::ClearOptions& what);
  Bitmap ReadPixels(const PixelRect& area);

  /// Gives a texture back the source that only the GPU holds. Throws std::logic_error on another thread.
  void RestoreSource(const Texture& texture);

  void SetPixelsEnabled(bool enabled);
  gpu::Stats stats() const { return stats_; }

  /// What the GPU has of a texture, for tests that look at it there.
  static const Storage& StorageOf(const Texture& texture) { return *texture.storage_; }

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
    uint64_t texture_generation = 0;
    /// Its texture's filter, read while the texture was there.
    TextureFilter filter = TextureFilter::Point;
    bool samples_target = false;
  };

  bool CanMerge(const DrawState& state) const;
  /// Whether a draw would paint over every pixel that the pending batch paints, leaving nothing of it.
  bool HidesBatch(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                  const Matrix4* transform) const;
  void DropBatch();
  void CountCoverage(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
  void OpenBatch(const DrawState& state);
  /// Records the pending batch, without rasterising it.
  void CloseBatch();

  /// A recorded op with what rasterising it needs.
  struct PendingOp {
    RecordedOp op;
    uint64_t target_id = 0;
    unsigned framebuffer = 0;
    /// The depth and stencil that its target shares, or 0.
    unsigned shared_depth_stencil = 0;
    /// Its target's colour alone, for a clear; 0 where the framebuffer has nothing else.
    unsigned colour_framebuffer = 0;
    unsigned texture_name = 0;
    int width = 0;
    int height = 0;
    bool depth_and_stencil = false;
    /// Its target holds its alpha at one.
    bool alpha_held = false;
    bool on_screen = false;
    /// Whether its texture is a render target, whose generation is that of its draws.
    bool samples_target = false;
    int64_t covered = 0;
  };

  /// What a target holds: the ops that drew it, from its last clear of all they touch, when known.
  struct Content {
    bool known = false;
    std::vector<RecordedOp> ops;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    uint64_t generation = 0;
    /// The last changes: from one generation to the next, the part that changed (null: all of it).
    struct Change {
      uint64_t from = 0;
      uint64_t to = 0;
      std::optional<Damage> area;
    };
    std::array<Change, 4> changes{};
    size_t next_change = 0;
    int width = 0;
    int height = 0;
    uint64_t last_frame = 0;
    /// Whether its depth and stencil may hold other values than those of their clear, as they do once a draw has used
    /// them, until they are cleared whole. While they do not, a clear of them has nothing to do.
    bool depth_and_stencil_used = true;

    OpList List() const { return {ops, vertices, indices}; }
    void Changed(uint64_t generation, const std::optional<Damage>& area);
  };

  Content& ContentOf(uint64_t target_id);
  uint64_t GenerationOf(const Texture& texture) const;
  std::optional<TexelArea> ChangedTexels(uint64_t texture_id, uint64_t from, uint64_t to) const;
  /// Rasterises what is recorded, each target within its damage.
  void Resolve();
  void Execute(const PendingOp& pending, const std::optional<Damage>& damage);
  /// Rasterises a clear: its colour within the damage, and its depth and stencil where they may hold anything else.
  void ExecuteClear(const PendingOp& pending, const std::optional<Damage>& damage);
  bool IsRecorded(uint64_t texture_id) const;

  /// A target of what is being rasterised: where its ops lie among those recorded, and what it came to.
  struct TargetWork {
    uint64_t id = 0;
    size_t first = 0;
    size_t last = 0;
    /// Null: all of it.
    std::optional<Damage> damage;
    uint64_t generation = 0;
  };
  TargetWork* WorkOf(uint64_t target_id);
  void FindTargetDamage(TargetWork& work);
  std::vector<TargetWork> work_;
  std::vector<RecordedOp> target_ops_;
  DepthPairs depth_pairs_;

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
  /// The depth and stencil of the screen, which the kept frame shares: it is only ever sampled for its colours, and a
  /// frame that goes on over a copy of it goes on from the very depth and stencil that it left. Only the drawing of a
  /// frame reads them, within what it clears, so a frame drawn only within its damage finds what it needs there.
  struct SharedDepthStencil {
    unsigned renderbuffer = 0;
    int width = 0;
    int height = 0;
    /// As a Content's: a draw on either of the two leaves its depth in the buffer for the other's clear.
    bool used = true;
  };
  SharedDepthStencil screen_depth_stencil_;
  /// The renderbuffer for a screen or kept frame of this size; it replaces one of another size.
  unsigned ScreenDepthAndStencil(const RenderTexture& screen);
  /// Whether the depth and stencil of an op's target may hold other values than those of their clear: the flag of the
  /// buffer that the screen and the kept frame share, or else its target's own.
  bool& DepthAndStencilUsed(const PendingOp& pending);
  /// Whether the screen is copied into a window of its size through main memory, which is the GPU's where a software
  /// rasteriser draws. The window holds its rows from the top, each pixel as the bytes B, G, R, A, where OpenGL counts
  /// rows from the bottom: its own copy turns every row over and orders every pixel anew, and the rasteriser shades
  /// that as it would a draw over the whole window. In main memory the screen, held in the window's order, is read
  /// back, turned over row by row and given to a picture in the window's order and from the top, which the window then
  /// takes as it is: each step a copy of memory, and the pixels the same.
  bool through_memory_ = false;
  /// Whether the screen can be read back from its top row, as the window holds its rows: then nothing is turned over
  /// in main memory.
  bool reads_from_the_top_ = false;
  void CopyScreenToWindowThroughMemory();
  void DeleteWindowPicture();
  /// The screen's rows on their way to the window, and one of them.
  std::vector<uint32_t> window_rows_;
  std::vector<uint32_t> window_row_;
  /// The screen turned over, as the window takes it.
  struct WindowPicture {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
  };
  WindowPicture window_picture_;
  bool keep_screen_ = false;
  const RenderTexture* target_ = nullptr;
  std::optional<PixelRect> bounds_;
  Batch batch_;
  /// Recorded and not yet rasterised, in order.
  std::vector<PendingOp> pending_;
  std::vector<Vertex> pending_vertices_;
  std::vector<uint32_t> pending_indices_;
  std::unordered_map<uint64_t, Content> contents_;
  uint64_t last_generation_ = 0;
  uint64_t frame_number_ = 0;
  bool pixels_enabled_ = true;
  gpu::Stats stats_;
  std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace platform::gl
